#pragma once

#include "listscreens/StatusViewer.h"

#include <QPointer>

class AUK_90048;
class QAbstractItemDelegate;
class QAbstractItemModel;

// A viewer whose list is a wide, short list of rows to be checked, several
// at once, under a header band, with a counter button that follows the
// model's count; the subclass names the list and lays out its header.
class CheckedListViewer : public StatusViewer
{
    Q_OBJECT

public:
    CheckedListViewer(const QString &buttonText, QButtonGroup *group, QObject *parent);
    ~CheckedListViewer() override;

    QWidget *eventViewer() const override;
    AUK_90048 *list() const { return m_listView; }
    QAbstractItemModel *model() const { return m_model; }

    // The counter follows the model's count announcements.
    void setModel(QAbstractItemModel *model, QAbstractItemDelegate *delegate);

protected:
    QAbstractItemModel *m_model = nullptr;
    QPointer<AUK_90048> m_listView;
};
