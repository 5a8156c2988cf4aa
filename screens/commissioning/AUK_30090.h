#pragma once

#include "listscreens/AutoConfigViewer.h"
#include "screens/status/AUK_10014.h"
#include "widgets/AutoConfigDelegate.h"

#include <QPointer>

class AutoConfig;

// What a loop scan found, in three lists with their counts: the known
// issues, the devices the panel has configured and those it has not. The
// configure key, offered while there are unconfigured devices, has the
// panel apply the scan and follows it in the progress popup. Leaving the
// screen abandons the run.
class AUK_30090 final : public AUK_10014
{
    Q_OBJECT

public:
    AUK_30090(int accessLevel, int userLevel, AutoConfig *autoConfig, QWidget *parent = nullptr);
    ~AUK_30090() override;

    AutoConfigViewer &viewer(int list);

public slots:
    void configure();

private:
    QPointer<AutoConfig> m_autoConfig;
    AutoConfigViewer m_knownIssues;
    AutoConfigViewer m_configured;
    AutoConfigViewer m_unconfigured;
    AutoConfigDelegate m_delegate;
};
