import QtQuick
import Engine

// A button of any look, which sinks under the finger.
Button {
    sinks: true
}
