/*
 * Checks the font presets and colour palettes that widgets take from two shared repositories. The
 * preset and palette tables read the shared instances, while tests that switch the language font
 * or need a special font folder build their own FontRepository, so the shared one keeps its state.
 * Those tests follow a font file from registration, through its id and family name, to the presets
 * built on it. The palette tests compare the roles in each colour group and treat an invalid
 * colour as "same as the default palette".
 */
#include "ArtworkDir.h"
#include "MessageCapture.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QtTest>

class tst_Repositories : public QObject
{
    Q_OBJECT

private:
    static QString fontFolder() { return ArtworkDir::buildResources() + QStringLiteral("/fonts"); }

private slots:
    void presets_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("pixels");
        // The shared instance is only read here; a language change on it would alter the family
        // that each row expects.
        const FontRepository *fonts = FontRepository::instance();
        QTest::newRow("bold24") << fonts->bold24() << true << false << 24;
        QTest::newRow("normal22") << fonts->normal22() << false << false << 22;
        QTest::newRow("bold18") << fonts->bold18() << true << false << 18;
        QTest::newRow("bold15") << fonts->bold15() << true << false << 15;
        QTest::newRow("bold12") << fonts->bold12() << true << false << 12;
        QTest::newRow("normal15") << fonts->normal15() << false << false << 15;
        QTest::newRow("normal12") << fonts->normal12() << false << false << 12;
        QTest::newRow("italic15") << fonts->italic15() << false << true << 15;
        QTest::newRow("bold22") << fonts->bold22() << true << false << 22;
        // This preset has the same weight, slant and size as normal22, so the two rows expect
        // equal values.
        QTest::newRow("normal22b") << fonts->normal22b() << false << false << 22;
        QTest::newRow("boldItalic20") << fonts->boldItalic20() << true << true << 20;
    }

    void presets()
    {
        QFETCH(QFont, font);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, pixels);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    }

    void monospaceFollowsTheLanguageFont()
    {
        MessageCapture capture;
        FontRepository fonts(fontFolder());
        QCOMPARE(fonts.family(FontRepository::DejaVuSans), QStringLiteral("DejaVu Sans"));
        QCOMPARE(fonts.mono16().family(), QStringLiteral("DejaVu Sans Mono"));
        // The monospace preset is sized in points, unlike the pixel-sized presets. Qt reports a
        // pixel size of -1 for a font whose size was set in points, which the next check relies
        // on.
        QCOMPARE(fonts.mono16().pointSize(), 16);
        QCOMPARE(fonts.mono16().pixelSize(), -1);

        // The Chinese font has no monospace companion: the monospace preset
        // asks its family for a typewriter.
        fonts.setApplicationFont(FontRepository::WqyMicroHei);
        QCOMPARE(fonts.bold24().family(), QStringLiteral("WenQuanYi Micro Hei"));
        QCOMPARE(fonts.mono16().family(), QStringLiteral("WenQuanYi Micro Hei"));
        QCOMPARE(fonts.mono16().styleHint(), QFont::TypeWriter);
        // Switching back must bring back the real monospace family, so the typewriter fallback may
        // not stick after the first change.
        fonts.setApplicationFont(FontRepository::DejaVuSans);
        QCOMPARE(fonts.mono16().family(), QStringLiteral("DejaVu Sans Mono"));
    }

    void fontIdsAreTheRegisteredOnes()
    {
        // A second repository registers the files again and gets new ids;
        // it must use those, not the file's position.
        FontRepository first(fontFolder());
        FontRepository second(fontFolder());
        QVERIFY(first.registeredFontId(FontRepository::DejaVuSans) >= 0);
        // Qt hands out a new id for each registration, even of the same file, so equal ids would
        // mean that the second repository reused a stored or assumed number.
        QVERIFY(second.registeredFontId(FontRepository::DejaVuSans)
                != first.registeredFontId(FontRepository::DejaVuSans));
        QCOMPARE(second.family(FontRepository::DejaVuSansMono), QStringLiteral("DejaVu Sans Mono"));
        // Ids just outside the valid range, -1 below and FontCount above, must give -1 and not
        // read past the table.
        QCOMPARE(second.registeredFontId(-1), -1);
        QCOMPARE(second.registeredFontId(FontRepository::FontCount), -1);
    }

    void missingFontsFallBackToADefaultFamily()
    {
        // The capture has to exist before the repository, because the warning is issued while the
        // constructor runs.
        MessageCapture capture;
        QTemporaryDir empty;
        FontRepository fonts(empty.path());
        QVERIFY(capture.contains(QStringLiteral("FontRepository::FontRepository: cannot register font")));
        // A font that could not be registered keeps the id -1, yet the presets below still need a
        // usable family and their normal size.
        QCOMPARE(fonts.registeredFontId(FontRepository::DejaVuSans), -1);
        QVERIFY(!fonts.bold24().family().isEmpty());
        QVERIFY(!fonts.mono16().family().isEmpty());
        QCOMPARE(fonts.bold24().pixelSize(), 24);
        // An unknown font number must also leave the presets with some family name.
        fonts.setApplicationFont(99);
        QVERIFY(!fonts.normal15().family().isEmpty());
    }

    void copiesKeepTheirFamily()
    {
        QTemporaryDir empty;
        // The monospace file is stored under the Nanum file name. The family name comes from
        // inside the file, so choosing NanumGothic must yield "DejaVu Sans Mono", which proves
        // that the name is read and not assumed from the number.
        QFile::copy(fontFolder() + QStringLiteral("/DejaVuSans-Mono.ttf"),
                    empty.path() + QStringLiteral("/NanumGothic-Regular.ttf"));
        FontRepository fonts(empty.path());
        // This copy is taken before the language font changes and must not follow the change; only
        // a newly requested preset shows the new family.
        const QFont before = fonts.bold15();
        fonts.setApplicationFont(FontRepository::NanumGothic);
        QCOMPARE(fonts.bold15().family(), QStringLiteral("DejaVu Sans Mono"));
        QVERIFY(before.family() != fonts.bold15().family());
    }

    void palettes_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<QColor>("buttonText");
        const PaletteRepository *p = PaletteRepository::instance();
        // A default-constructed QColor is invalid and marks a role that the palette leaves
        // untouched.
        const QColor standard;
        QTest::newRow("white") << p->whitePalette() << QColor(255, 255, 255) << QColor(225, 225, 225) << standard;
        QTest::newRow("grey") << p->greyPalette() << QColor(225, 225, 225) << QColor(38, 38, 38) << standard;
        QTest::newRow("blue") << p->bluePalette() << QColor(44, 103, 174) << QColor(255, 255, 255) << standard;
        QTest::newRow("yellow") << p->yellowPalette() << QColor(255, 175, 40) << QColor(38, 38, 38) << standard;
        QTest::newRow("red") << p->redPalette() << QColor(200, 0, 0) << QColor(255, 255, 255) << standard;
        QTest::newRow("whiteText") << p->whiteTextPalette() << standard << QColor(255, 255, 255)
                                   << QColor(255, 255, 255);
        // Only the button text differs from the whiteText row; the window text is white in both.
        QTest::newRow("darkText") << p->darkTextPalette() << standard << QColor(255, 255, 255) << QColor(38, 38, 38);
    }

    void palettes()
    {
        QFETCH(QPalette, palette);
        QFETCH(QColor, window);
        QFETCH(QColor, windowText);
        QFETCH(QColor, buttonText);
        // The default palette supplies the expected colour for roles marked with the invalid
        // colour.
        const QPalette standard;
        // Each group is checked because a colour set for the active group alone would change when
        // a window loses focus or a widget is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(palette.color(group, QPalette::Window),
                     window.isValid() ? window : standard.color(group, QPalette::Window));
            // No default is substituted here, as each row names its window text colour.
            QCOMPARE(palette.color(group, QPalette::WindowText), windowText);
            QCOMPARE(palette.color(group, QPalette::ButtonText),
                     buttonText.isValid() ? buttonText : standard.color(group, QPalette::ButtonText));
        }
    }

    void namedColours()
    {
        // Base is not covered by the table, so the blue palette's use of its window colour there
        // is checked separately.
        QCOMPARE(PaletteRepository::instance()->bluePalette().color(QPalette::Base), QColor(44, 103, 174));
        QCOMPARE(PaletteRepository::darkGrey(), QColor(38, 38, 38));
        QCOMPARE(PaletteRepository::lightGrey(), QColor(225, 225, 225));
        QCOMPARE(PaletteRepository::midGrey(), QColor(125, 125, 125));
        QCOMPARE(PaletteRepository::white(), QColor(255, 255, 255));
        // Same grey as darkGrey, but with alpha 204 of 255, which is 80 percent opaque.
        QCOMPARE(PaletteRepository::shadowGrey(), QColor(38, 38, 38, 204));
        // QColor's comparison includes alpha, and this loop also states outright that the four
        // plain colours are opaque.
        for (const QColor &opaque : {PaletteRepository::darkGrey(), PaletteRepository::lightGrey(),
                                     PaletteRepository::midGrey(), PaletteRepository::white()})
            QCOMPARE(opaque.alpha(), 255);
    }
};

QTEST_MAIN(tst_Repositories)
#include "tst_repositories.moc"
