#pragma once

#include "screens/popups/AUK_40040.h"

// A titled message with a single Close key: the panel was sent a command, or
// refused a walk test. Close raises rightButtonClicked(); with connectButtons
// the popup also closes itself.
class AUK_40027 final : public AUK_40040
{
    Q_OBJECT

public:
    AUK_40027(const QString &title, int messageId, bool connectButtons, QWidget *parent = nullptr);
};
