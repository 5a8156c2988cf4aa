/*
 * Shows the help images of one zone folder as a horizontal strip that covers the whole page. The
 * constructor sizes the list, fills m_model through loadImages(), hands the model to the view and
 * attaches the Flicker that later moves it. scrollTheList() takes its position from whatever
 * picture lies at the middle of the view, so no current row is stored. A timer meanwhile reports
 * user input at a fixed interval.
 */
#include "screens/service/AUK_30098.h"

#include "core/SC_Timer.h"
#include "frontpanel/InputSignaller.h"
#include "screens/control/HelpImages.h"
#include "widgets/Flicker.h"

#include <QListView>
#include <QStandardItemModel>

namespace {

constexpr int Horizontal = 1;

} // namespace

AUK_30098::AUK_30098(QWidget *parent)
    : Page(parent)
    , m_imageListView(new QListView(this))
    , m_flicker(new Flicker(this))
    , m_model(new QStandardItemModel(this))
    , m_keepAlive(SC_Timer::create(this))
{
    setObjectName(QStringLiteral("AUK_30098"));
    resize(640, 480);
    setWindowTitle(QString());
    m_imageListView->setObjectName(QStringLiteral("imageListView"));
    // Must come before loadImages(), which takes the list's size as the limit for the pictures.
    m_imageListView->setGeometry(0, 0, 640, 480);
    m_imageListView->setFrameShape(QFrame::NoFrame);
    m_imageListView->setFrameShadow(QFrame::Plain);
    m_imageListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_imageListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_imageListView->setAutoScroll(false);
    m_imageListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_imageListView->setSelectionMode(QAbstractItemView::NoSelection);
    m_imageListView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_imageListView->setFlow(QListView::LeftToRight);
    m_imageListView->setFocusPolicy(Qt::NoFocus);

    loadImages();
    m_imageListView->setModel(m_model);
    m_flicker->attachTo(m_imageListView);
    m_flicker->setOrientation(Horizontal);
    m_imageListView->setGeometry(rect());
    m_imageListView->raise();
    m_imageListView->show();

    // Every 5000 ms the timer passes for a touch by the user, which restarts whatever waits for
    // the panel to fall idle.
    connect(m_keepAlive, &SC_Timer::timeout, InputSignaller::instance(), &InputSignaller::userInputReceived);
    m_keepAlive->start(KeepAliveMs);
}

AUK_30098::~AUK_30098() = default;

// A picture larger than the screen is shrunk to fit it; a file that does
// not load as an image is left out.
void AUK_30098::loadImages()
{
    // The list's size as the page is first built: the screen's.
    static const QSize fit = m_imageListView->size();
    QList<QFileInfo> files;
    HelpImages::appendHelpImages(QStringLiteral("../resources/zonemaps/zone1"), files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : qAsConst(files)) {
        QPixmap image(file.absoluteFilePath());
        if (image.isNull())
            continue;
        // A picture of 1280 x 720 becomes 640 x 360: the proportions are kept, so only one side
        // need reach the limit. Smaller pictures keep their size.
        if (image.width() > fit.width() || image.height() > fit.height())
            image = image.scaled(fit, Qt::KeepAspectRatio, Qt::FastTransformation);
        auto *item = new QStandardItem;
        item->setData(image, Qt::DecorationRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
}

void AUK_30098::scrollTheList()
{
    // The row at the centre is the one the user sees, even if the strip was moved by other means.
    // An empty list gives an invalid index and nothing moves.
    const QModelIndex centre = m_imageListView->indexAt(m_imageListView->viewport()->rect().center());
    if (!centre.isValid() || !m_imageListView->model())
        return;
    // With three images, row 1 leads to 2, and row 2 leads to 0 because 3 is not below the row
    // count. A single image leads to itself.
    const int next = centre.row() + 1 < m_model->rowCount() ? centre.row() + 1 : 0;
    m_flicker->animateTo(m_model->index(next, 0));
}
