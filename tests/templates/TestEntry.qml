import QtQuick

TextButton {}
