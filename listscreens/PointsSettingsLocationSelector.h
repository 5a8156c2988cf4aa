#pragma once

#include "listscreens/FilterSelector.h"

#include <QPointer>

class AUK_90015;
class FilterModel;

// The location text of the point being inserted or modified, typed on the
// letter keypad into the filter button and staged in the filter model as
// it grows or shrinks.
class PointsSettingsLocationSelector final : public FilterSelector
{
    Q_OBJECT

public:
    // The panel keeps no longer point texts.
    static constexpr int MaximumLength = 19;

    PointsSettingsLocationSelector(FilterModel *model, QButtonGroup *group, const QString &valueText,
                                   QObject *parent);
    ~PointsSettingsLocationSelector() override;

    QWidget *button() override;
    QWidget *filterEditor() override;
    // The screen's text on the button; the staged text is the screen's.
    void setLocationText(const QString &text);

public slots:
    void reset(bool disableFilterButton) override;
    void activate() override;
    void deactivate() override;
    void updateLocation(const QString &typed);
    void keypadDel();

private:
    void setDelKeysActive(bool active);

    FilterModel *m_filterModel;
    QPointer<AUK_90008> m_button;
    QPointer<AUK_90015> m_keypad;
};
