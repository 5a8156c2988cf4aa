#pragma once

#include "widgets/Page.h"

class Flicker;
class QListView;
class QStandardItemModel;
class SC_Timer;

// The zone maps of zone 1 side by side over the whole screen, for showing
// the panel: while it is shown the panel counts as in use, so the backlight
// stays on and nobody is logged off.
class AUK_30098 final : public Page
{
    Q_OBJECT

public:
    static constexpr int KeepAliveMs = 5000;

    explicit AUK_30098(QWidget *parent = nullptr);
    ~AUK_30098() override;

public slots:
    // On to the next image, from the last back to the first.
    void scrollTheList();

private:
    void loadImages();

    QListView *m_imageListView;
    Flicker *m_flicker;
    QStandardItemModel *m_model;
    SC_Timer *m_keepAlive;
};
