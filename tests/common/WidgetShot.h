#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

class PaintRecorder;
class QTranslator;
class QWidget;

// Screenshot checks that survive font and artwork changes: render a widget
// and look at the colour of regions, never at whole golden images.
class WidgetShot final
{
public:
    // Renders the widget (and its children) as it would appear on screen.
    static QImage grab(QWidget *widget);

    static QColor colourAt(const QImage &image, const QPoint &point);
    static QColor averageColour(const QImage &image, const QRect &region);
    // The share (0 to 1) of the region's pixels within the tolerance of the
    // colour in each channel, alpha included.
    static double fractionNear(const QImage &image, const QRect &region, const QColor &colour, int tolerance = 24);
    // True when no pixel of the region is more than nearly transparent.
    static bool isTransparent(const QImage &image, const QRect &region);
    static bool isNear(const QColor &a, const QColor &b, int tolerance = 24);

    // Saves the widget's picture as <name>.png into the folder named by the
    // environment variable TESK_SCREENS_DIR, when it is set (for review by
    // eye), and answers what is wrong with its texts (textProblems), so that
    // no picture is taken without its texts checked. With TESK_TEXT_FIT_LOG
    // set, appends "<name> <text widgets> <painted texts>" to that file.
    [[nodiscard]] static QString saveForReview(QWidget *widget, const QString &name);
    // The same for a picture painted without a widget, given the recording
    // of the same painting.
    [[nodiscard]] static QString saveForReview(const QImage &image, const PaintRecorder &painting, const QString &name);

    // What is wrong with the texts the widget and its children show: a text
    // that is still a translation key, one too long for its place (by the
    // rule the label itself wraps by), one cut short with "…", one that runs
    // out of the room it is painted in, or one that another widget stacked
    // over it hides. One line per fault, naming the widget and the text;
    // empty when every text is right.
    static QString textProblems(QWidget *widget);
};

// Fails the test with every text fault the check reported, one per line.
#define VERIFY_TEXTS_FIT(problems)                                                                                     \
    do {                                                                                                               \
        const QString textFaults = (problems);                                                                         \
        QVERIFY2(textFaults.isEmpty(), qPrintable(textFaults));                                                        \
    } while (false)

// While it lives, the English translation the build compiles into its "i18n"
// folder (TESK_BUILD_DIR) is installed, so that widgets made meanwhile show
// words rather than translation keys, as a panel user sees them.
class EnglishTexts final
{
public:
    EnglishTexts();
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;

    bool isLoaded() const { return m_translator != nullptr; }

private:
    std::unique_ptr<QTranslator> m_translator;
};
