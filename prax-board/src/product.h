// Texts and addresses of the product that the pages show: the footer line of the home page,
// the support address and the two documents the help page links to.
#pragma once

#include "version.h"  // kVersion

namespace praxboard::product {

inline constexpr const char* kFooterLine =
    "Praxboard · praxboard.app · Practice offline, on your own machine";
inline constexpr const char* kSupportEmail = "support@praxboard.app";
inline constexpr const char* kInstallationUrl = "https://praxboard.app/install";
inline constexpr const char* kOpenSourceNoticesUrl = "https://praxboard.app/open-source-notices";

}  // namespace praxboard::product
