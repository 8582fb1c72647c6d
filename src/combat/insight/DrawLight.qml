import QtQuick
import Engine

Figure {
    objectName: "DrawLight"
    visible: false
    figure: "effect_book"
}
