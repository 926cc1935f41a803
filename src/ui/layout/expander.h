#pragma once

#include "ui/layout/library.h"

// Works templates, includes, repeats, styles and variables in, leaving only the elements that the builder knows.
namespace zelk::ui::layout {

// Fills the document's body and includes from its source.
void expandBody(Document& document);

// `file` is for the message when there is no such template.
Element expandTemplate(const Definitions& definitions, std::string_view name, std::string_view file);

}  // namespace zelk::ui::layout
