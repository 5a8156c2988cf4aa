# Includes that still reach a higher floor, each group with its reason.
# CheckIncludeDirection.cmake fails on any other upward include, and on an
# entry here that no longer happens: remove entries as the cause goes.
set(TESK_INCLUDE_EXCEPTIONS

    # The printed address still asks the panel model for the network master rules (the role
    # marker, template 1), the logical zone numbers and the zone names, which the model asks
    # the controller for when a remote panel's name is missing.
    "paneldata/PrintableAddress.cpp -> pointmodels/model.h"
)
