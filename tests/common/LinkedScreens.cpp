/*
 * Prepares the shared singletons for screen tests: the translator reads its texts below the folder
 * named by TESK_BUILD_DIR, and the system state follows the fake link passed in.
 */
#include "LinkedScreens.h"

#include "FakeEthernetLink.h"
#include "app/PageHeaderSource.h"
#include "core/Languages.h"
#include "session/SystemState.h"
#include "session/Translator.h"

bool LinkedScreens::loadEnglish()
{
    Translator *translator = Translator::instance();
    translator->setBaseDirectory(QString::fromLocal8Bit(qgetenv("TESK_BUILD_DIR")));
    translator->loadLanguages(Languages::EnglishId, 0);
    return translator->setLanguage(Languages::EnglishId);
}

bool LinkedScreens::bringLinkUp(FakeEthernetLink &link)
{
    SystemState::instance()->watchEthernetLink(&link);
    PageHeaderSource::install(nullptr);
    // Calls queued by the set-up are delivered before the link reports up, and those the signal
    // queues before the state is read.
    settleQueuedEvents();
    emit link.updateEnetConnectedToPanel(true);
    settleQueuedEvents();
    return SystemState::instance()->isEthernetConnected();
}
