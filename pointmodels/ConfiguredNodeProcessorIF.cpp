/*
 * Gives the interface's virtual destructor its one definition outside the header.
 */
#include "pointmodels/ConfiguredNodeProcessorIF.h"

ConfiguredNodeProcessorIF::~ConfiguredNodeProcessorIF() = default;
