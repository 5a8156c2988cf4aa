#pragma once

#include "listscreens/CheckedListViewer.h"

#include <QModelIndexList>

// The loops of a panel with their calibration state, several to be checked
// at once, and its counter button; it hands the list's selection and scroll
// position on to its screen.
class LoopCalibrateStatusViewer final : public CheckedListViewer
{
    Q_OBJECT

public:
    LoopCalibrateStatusViewer(const QString &buttonText, QButtonGroup *group, QObject *parent);

signals:
    void editorSelectionChanged(const QModelIndexList &selection);
    void valueChanged(int value);
    void scrollUpButtonClicked();
    void scrollDownButtonClicked();
    void scrollUpButtonHeld();
    void scrollDownButtonHeld();
    void updateScrollBarButtons();
    void scrollBarAtStart(bool atStart);
    void scrollBarAtEnd(bool atEnd);
};
