/*
 * Lays out the help page as three blocks of the same shape, a heading followed by a body. The
 * version, support address and link targets come from the product constants, so a change there
 * reaches the page without touching its text.
 */
#include "views/help.h"

#include <string>

#include "product.h"
#include "views/section.h"

namespace praxboard::views {

using namespace shell;

Node Help() {
  // Texts next to a link or a constant carry their own spaces at the edges, which keeps the words
  // apart. The same holds for literals split over several lines, which the compiler joins exactly
  // as they stand. The email sentence starts from a std::string because a literal and a character
  // pointer cannot be joined with +.
  return div().cls("flex flex-col items-left h-full m-5 p-2")(
      div()(section_heading("Software Updates"),
            section_body()(
                p()("Praxboard", " current version is ", product::kVersion, "."),
                p()("Regular updates are released to add new content, features, and bug fixes."),
                p()("Check the ",
                    a().cls("underline")
                        .attr("href", product::kInstallationUrl)("installation instructions"),
                    " to download the latest version."))),
      div()(section_heading("Contact"),
            section_body()(
                p()(std::string("Email ") + product::kSupportEmail + " for support."),
                div().cls("my-2 mx-10")(ul().style("list-style-type", "disc")(
                    li()("To report a bug, please include steps to reproduce it. You might be "
                         "asked to share the folder where the program stores its data. All the "
                         "stored data is anonymized, so it is safe to share."),
                    li()("To request a feature, please include a detailed description of the "
                         "feature and how it would improve the program. We reserve the right "
                         "to decline feature requests that do not align with our long-term "
                         "vision."))))),
      div()(section_heading("Open-Source Software"),
            section_body()(
                p()("Praxboard is built using open-source software. As the licenses of that "
                    "software require, it is listed with its terms in the ",
                    a().cls("underline")
                        .attr("href", product::kOpenSourceNoticesUrl)("open-source notices"),
                    " document."))));
}

}  // namespace praxboard::views
