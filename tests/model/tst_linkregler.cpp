#include "model/LinkRegler.h"
#include "model/NyLektieRegler.h"
#include "support/TestMain.h"

using namespace tavlen;
using test::row;

class TestLinkRegler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The links a row shows are the stored ones that are not blank; the form saves them
    // without spaces and tabs around, line breaks kept.
    void gyldigeOgRensede_data() {
        test::columns<QStringList>({"links", "gyldige", "renset"});
        row("spaces and tabs", QStringList{" \ta b \t"}, QStringList{" \ta b \t"},
            QStringList{"a b"});
        row("no-break space", QStringList{"\u00A0a.dk"}, QStringList{"\u00A0a.dk"},
            QStringList{"a.dk"});
        row("line breaks", QStringList{" \na.dk\n ", "a\nb", "\n"},
            QStringList{" \na.dk\n ", "a\nb"}, QStringList{"\na.dk\n", "a\nb", "\n"});
        row("blanks dropped, order and twins kept", QStringList{"b", "", "  ", "\t", "a", "b"},
            QStringList{"b", "a", "b"}, QStringList{"b", "a", "b"});
    }
    void gyldigeOgRensede() {
        const auto [links, gyldige, renset] =
            test::fetch<QStringList, QStringList, QStringList>("links", "gyldige", "renset");
        QCOMPARE(links::gyldigeLinks(links), gyldige);
        QCOMPARE(nylektie::rensLinks(links), renset);
    }

    void linkTekst() { QCOMPARE(links::linkTekst("\n\t a.dk/x y \r\n"), "a.dk/x y"); }

    // The expected address in its fully encoded form.
    void adresse_data() {
        test::columns<QString>({"link", "adresse"});
        const QString soeg = "https://www.google.com/search?q=";
        row("bare host, spaces around", "  tavlen.dk \n", "https://tavlen.dk");
        row("http kept", "http://a.dk/x", "http://a.dk/x");
        row("https kept", "https://a.dk/?q=1&r=2", "https://a.dk/?q=1&r=2");
        // Only the exact lower-case prefix counts; Qt then reads "HTTP" as a host.
        row("upper-case HTTP", "HTTP://x.dk", "https://http//x.dk");
        row("space", "a.dk/b c", "https://a.dk/b%20c");
        row("percent code encoded again", "a.dk/x%20y", "https://a.dk/x%2520y");
        row("number sign", "a.dk/side#top", "https://a.dk/side%23top");
        row("letters beyond ASCII", "a.dk/kø", "https://a.dk/k%C3%B8");
        row("plain words are searched", "hej verden", soeg + "hej%20verden");
        row("blank", " \n", soeg);
        // Nothing reaches the opener with a scheme of its own, without a host or with a user
        // name before the host.
        for (const char* link : {"httpfoo:bar", "http:/x", "http://", "http:javascript:alert(1)",
                                 "javascript:alert(1)", "httpfile:///etc/passwd", "http://a.dk:8x",
                                 "https://skole.dk@evil.example/", "skole.dk@evil.example/x",
                                 "http://elev:kode@a.dk/"})
            row(link, link, soeg + link);
    }
    void adresse() {
        const auto [link, adresse] = test::fetch<QString, QString>("link", "adresse");
        const std::optional<QUrl> url = links::adresse(link);
        QCOMPARE(url ? url->toString(QUrl::FullyEncoded) : QString(), adresse);
    }
};

TAVLEN_TEST(TestLinkRegler)
#include "tst_linkregler.moc"
