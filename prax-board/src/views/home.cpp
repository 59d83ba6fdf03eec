/*
 * Shows the product name, the motto and the footer line in one centred column.
 */
#include "views/home.h"

#include "product.h"

namespace praxboard::views {

using namespace shell;

Node Home() {
  // The two "grow" spacers share the spare height, which centres the title block and pushes the
  // footer down.
  return div().cls("flex flex-col items-center h-full text-sorvik-950")(
      div().cls("grow"), div().cls("text-5xl mb-8")("Praxboard"),
      div().cls("text-2xl")("Get so good they think you are cheating"), div().cls("grow"),
      div().cls("text-xs mb-6 text-center")(product::kFooterLine));
}

}  // namespace praxboard::views
