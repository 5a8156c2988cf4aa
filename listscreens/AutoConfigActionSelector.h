#pragma once

#include "listscreens/SingleChoiceSelector.h"

// The choice between overwriting the panel's configuration with what a
// loop scan finds and merging it in. Nothing chosen means overwrite.
class AutoConfigActionSelector final : public SingleChoiceSelector
{
    Q_OBJECT

public:
    enum Action : int { Overwrite = 1, Merge = 2 };

    AutoConfigActionSelector(FilterModel *model, QButtonGroup *group, QObject *parent);

    QWidget *filterEditor() override;
    bool isMergeSelected() const;
    bool hasChoice() const;

private:
    void addFirstRows() override;
    void write(int value) override;
};
