#pragma once

#include "listscreens/StatusViewer.h"

class AUK_90048;
class QAbstractItemDelegate;
class QAbstractItemModel;

// One list of a loop scan with its counter button: the addresses with
// whether each answered from the left and from the right, several to be
// checked at once.
class SystemStatusLoopSummaryViewer final : public StatusViewer
{
    Q_OBJECT

public:
    SystemStatusLoopSummaryViewer(const QString &buttonText, QButtonGroup *group, const QString &text, QObject *parent);
    ~SystemStatusLoopSummaryViewer() override;

    QWidget *eventViewer() const override;
    AUK_90048 *list() const { return m_listView; }
    QAbstractItemModel *model() const { return m_model; }

    // The counter follows the model's count announcements.
    void setModel(QAbstractItemModel *model, QAbstractItemDelegate *delegate);

private:
    QAbstractItemModel *m_model = nullptr;
    QPointer<AUK_90048> m_listView;
};
