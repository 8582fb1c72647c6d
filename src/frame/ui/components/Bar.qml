import QtQuick
import Engine

// A progress bar in "green", "gold" or "red". The code holds it as a Slider.
SliderBase {
    id: bar
    property string colour: "green"

    width: 240; height: 28

    Picture { anchors.fill: parent; sprite: "ui_bar_back" }
    Picture {
        visible: bar.value > 0
        width: Math.round(bar.height + (bar.width - bar.height) * bar.value)
        height: bar.height
        sprite: "ui_bar_" + bar.colour
    }
}
