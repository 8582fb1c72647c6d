import QtQuick
import Engine

HallCell {
    backdrop: "Place_Escort"

    Landmark { objectName: "Ept_DartCar1"; foot: "120,-220"; sprite: "Cart_1"; catches: false }
    Landmark { objectName: "Ept_DartCar2"; foot: "-100,-410"; sprite: "Cart_2"; catches: false }
}
