/*
 * Copies the client's fields in order, puts OPEN_MARKET_TYPE directly before Language, and appends
 * the system fields; the market is added only if a Language field is present.
 */
#include "login/account_form_fields.h"

#include "foundation/const_values.h"
#include "net/web/www_manager.h"

namespace zelk::login {

http::Form accountFormFields() {
    const http::Form client = WWWManager::clientFields();
    http::Form form;
    for (const auto& field : client.fields()) {
        if (field.name == "Language") form.add("OPEN_MARKET_TYPE", toInt(ConstValues::MarketType_));
        form.add(field.name, field.value);
    }
    return form.append(WWWManager::systemFields());
}

}  // namespace zelk::login
