// The toasts of a window, newest at the bottom, each closed by the user or after a while.
import QtQuick
import Kestrova

Column {
	id: root

	property int displayTimeMs: 8000
	readonly property alias count: toasts.count

	// An undefined isSuccess counts as success.
	function show(title, description, isSuccess) {
		toasts.append({
			"title": String(title),
			"description": String(description),
			"isSuccess": isSuccess === undefined ? true : !!isSuccess
		});
	}

	spacing: 8

	ListModel {
		id: toasts
	}
	Repeater {
		model: toasts
		delegate: InformationPopup {
			id: toast

			required property int index
			required property var model

			title: model.title
			description: model.description
			isSuccess: model.isSuccess
			onCloseRequested: toasts.remove(index)

			Timer {
				running: true
				interval: root.displayTimeMs
				onTriggered: toasts.remove(toast.index)
			}
		}
	}
}
