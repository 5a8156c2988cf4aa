#pragma once

#include "widgets/AUK_90001A.h"

#include <QFileInfo>
#include <QList>
#include <QString>

class AUK_90011;
class QStandardItemModel;

// A page of help images, one at a time in a tall card view with back and
// next keys and a counter over all of them, the card's title naming what
// the image shows. No wrap-around: at either end a step is ignored. The
// pages list their images and name them; this part shows and steps.
class HelpImageViewer : public AUK_90001A
{
    Q_OBJECT

public:
    // The images in showing order, as listed when the page was built.
    const QList<QFileInfo> &imageList() const { return m_images; }

public slots:
    // A swipe: a negative direction goes back, a positive one on.
    void imageChanged(int direction);
    void scrollNextImage();
    void scrollBackImage();

protected:
    explicit HelpImageViewer(QWidget *parent);
    ~HelpImageViewer() override;

    // Shows the first image of the list and follows the card view's keys
    // and swipes; the page calls it once its list is made.
    void startShowing();
    // The card's title for the image shown; called only while one is.
    virtual QString caption(const QFileInfo &image) const = 0;

    AUK_90011 *viewer() const { return m_viewer; }
    QList<QFileInfo> &images() { return m_images; }
    // The file name up to its first dot.
    QString imageName() const { return m_imageName; }

private:
    void showCurrentImage();

    AUK_90011 *m_viewer;
    QStandardItemModel *m_model;
    QList<QFileInfo> m_images;
    QString m_imageName;
    int m_current = 0;
};
