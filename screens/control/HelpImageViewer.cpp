#include "screens/control/HelpImageViewer.h"

#include "screens/control/HelpImages.h"
#include "widgets/AUK_90011.h"
#include "widgets/Flicker.h"

#include <QListView>
#include <QStandardItemModel>

HelpImageViewer::HelpImageViewer(QWidget *parent)
    : AUK_90001A(parent)
    , m_viewer(new AUK_90011(this))
    , m_model(new QStandardItemModel(this))
{
    resize(640, 480);
    m_viewer->setObjectName(QStringLiteral("imageViewer"));
    m_viewer->setTall(true);
    m_viewer->move(5, 36);
    // Nothing here is typed into: a focused list would frame the empty
    // part of the card beside a narrower image.
    m_viewer->listView()->setFocusPolicy(Qt::NoFocus);
}

HelpImageViewer::~HelpImageViewer() = default;

void HelpImageViewer::startShowing()
{
    // The counter shows the place among all the images, not the model's one
    // row.
    m_viewer->setTotalCount(m_images.size());
    m_viewer->setFixedCounter(true);
    showCurrentImage();
    m_viewer->setModel(m_model, nullptr);
    connect(m_viewer, &CardViewIface::nextButtonClicked, this, &HelpImageViewer::scrollNextImage);
    connect(m_viewer, &CardViewIface::backButtonClicked, this, &HelpImageViewer::scrollBackImage);
    // The swipe's direction, not the position the content coasts to: a
    // swipe back must show the previous image.
    connect(m_viewer->flicker(), &Flicker::swiped, this, &HelpImageViewer::imageChanged);
}

void HelpImageViewer::imageChanged(int direction)
{
    if (direction < 0)
        scrollBackImage();
    else if (direction > 0)
        scrollNextImage();
}

void HelpImageViewer::scrollNextImage()
{
    if (m_current >= m_images.size() - 1)
        return;
    ++m_current;
    showCurrentImage();
}

void HelpImageViewer::scrollBackImage()
{
    if (m_current <= 0)
        return;
    --m_current;
    showCurrentImage();
}

// The one row of the model is the current image, scaled down to fit the
// list. A file too large or not an image leaves an empty card at its place,
// without a title: a title names the image shown.
void HelpImageViewer::showCurrentImage()
{
    m_model->clear();
    m_imageName.clear();
    m_viewer->setCurrentIndex(m_current);
    QString title;
    if (m_current < m_images.size()) {
        const QFileInfo &file = m_images.at(m_current);
        // The list's own rectangle, not its viewport's: a view not yet shown
        // has not laid its viewport out.
        const QSize display = m_viewer->listView()->contentsRect().size();
        QPixmap image;
        if (!HelpImages::isTooLarge(file))
            image.load(file.absoluteFilePath());
        if (!image.isNull()) {
            if (image.width() > display.width() || image.height() > display.height())
                image = image.scaled(display, Qt::KeepAspectRatio, Qt::FastTransformation);
            auto *item = new QStandardItem;
            item->setData(image, Qt::DecorationRole);
            item->setSizeHint(display);
            item->setEditable(false);
            m_model->appendRow(item);
            m_imageName = file.baseName();
            title = caption(file);
        }
    }
    m_viewer->updateCounter();
    m_viewer->setTitle(title);
}
