#pragma once

#include "core/SC_SyncPageIDS.h"

class QWidget;

// A change of the panel's point configuration makes every staged point
// change stale: when one of the point pages changed while changes are
// staged, the staged changes go and the engineer is told. True when they
// went.
bool dropStagedPointChanges(SC_SyncPageIDS::eSyncPageInformationIDs pageId, QWidget *noticeParent);
