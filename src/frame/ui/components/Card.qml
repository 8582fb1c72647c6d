import QtQuick
import Engine

// The ground of a list entry or of a group of facts. SetLook("selected") marks it.
Picture {
    sprite: state === "selected" ? "ui_card_selected" : "ui_card"
}
