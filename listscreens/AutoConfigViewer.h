#pragma once

#include "listscreens/CardViewBasedViewer.h"

class AUK_90022;
class QAbstractItemDelegate;
class QAbstractItemModel;

// One result list of a loop auto-configuration, as cards, with its count
// button.
class AutoConfigViewer final : public CardViewBasedViewer
{
    Q_OBJECT

public:
    AutoConfigViewer(const QString &buttonText, QButtonGroup *group, QObject *parent);

    void setModel(QAbstractItemModel *model, QAbstractItemDelegate *delegate);
    AUK_90022 *cardView() const;
};
