import QtQuick
import Engine

// An on-off switch. The code holds it as a Toggle.
ToggleBase {
    id: toggle

    width: 120; height: 76

    Picture { anchors.centerIn: parent; sprite: toggle.checked ? "ui_toggle_on" : "ui_toggle_off" }
}
