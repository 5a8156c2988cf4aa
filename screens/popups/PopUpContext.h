#pragma once

#include <QCoreApplication>

// Names the translation context of the file error titles, which several
// popups share.
class PopUpContext final
{
    Q_DECLARE_TR_FUNCTIONS(PopUpContext)

public:
    PopUpContext() = delete;
};
