# Includes that still reach a higher floor, each group with its reason.
# CheckIncludeDirection.cmake fails on any other upward include, and on an
# entry here that no longer happens: remove entries as the cause goes.
set(TESK_INCLUDE_EXCEPTIONS)
