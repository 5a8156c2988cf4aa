#pragma once

#include "widgets/AUK_20002.h"

class Flicker;
class ListItem2ColumnDelegate;
class QListView;
class QStandardItemModel;
class ScrollBar;

// The facts of this engine for service staff: its software, kernel and boot
// versions, its GUI mode and, by mode, its network identity (LNET address,
// its own and the panel's IP and hardware addresses) or its front-panel bus
// settings.
class AUK_40050 final : public AUK_20002
{
    Q_OBJECT

public:
    explicit AUK_40050(QWidget *parent = nullptr);
    ~AUK_40050() override;

    // The host's operating-system name and boot-loader version texts; the
    // simulator has neither kernel nor boot loader of the panel's own.
    static QString osNameText();
    static QString bootVersionText();
    // "Vemo-V4.14.98-rt" gives "4.14.98"; "-" when the text names none.
    static QString kernelVersion(const QString &osName);
    // The leading version of the boot text with the blanks after it; "-"
    // when there is none.
    static QString bootVersion(const QString &bootText);

public slots:
    void Cancel();

private:
    void appendRow(const char *nameKey, const QString &value);
    void appendNetworkRows();
    void appendBusRows();

    QListView *m_listView;
    ScrollBar *m_scrollBar;
    Flicker *m_flicker;
    QStandardItemModel *m_model;
    ListItem2ColumnDelegate *m_delegate;
};
