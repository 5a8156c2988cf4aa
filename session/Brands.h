#pragma once

// The brand the panel's configuration names; the others share one look.
inline constexpr int SaltmarshBrand = 1;
