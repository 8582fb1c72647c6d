import QtQuick
import Engine

// A button of any look, which sinks under the finger.
Button {
    id: button

    transform: Scale {
        origin { x: button.width / 2; y: button.height }
        xScale: button.pressed ? 0.96 : 1
        yScale: button.pressed ? 0.93 : 1
    }
}
