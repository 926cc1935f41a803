#include "foundation/const_functions.h"

namespace zelk::ConstFunctions {

Color GetChoice_Color_Text() {
    return Color::bytes(34, 34, 34);
}

Color GetChoice_No_Color_Text() {
    return Color::bytes(159, 159, 159);
}

Color GetChoice_Color_Botton() {
    return Color::bytes(227, 182, 0);
}

Color GetChoice_No_Color_Botton() {
    return Color::bytes(60, 76, 85);
}

Color GetDisable_Color_Text() {
    return Color::bytes(50, 75, 96);
}

Color Get_Botton_Color_Normal() {
    return Color::bytes(1, 236, 244);
}

Color Get_Botton_Color_Choise() {
    return Color::bytes(0, 255, 77);
}

Color Get_Botton_Color_Disable() {
    return Color::bytes(176, 176, 176);
}

Color GetChoice_Color_Text_NEW() {
    return Color::bytes(0, 0, 0);
}

Color GetDisable_Color_Text_NEW() {
    return Color::bytes(20, 20, 20);
}

Color GetChoice_No_Color_Botton_NEW() {
    return Color::bytes(35, 141, 250);
}

Color GetDisable_Color_Botton_NEW() {
    return Color::bytes(115, 115, 115);
}

}  // namespace zelk::ConstFunctions
