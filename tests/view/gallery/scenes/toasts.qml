import QtQuick
import Kestrova

// Toasts as the windows show them: a success with the program's own download link, and an error
// whose description came from outside with markup in it, escaped as Utils::showInformationPopup
// escapes it, so the tags show as typed and nothing is a link.
Rectangle {
	id: scene

	function prepare(test) {
		success.open()
		error.open()
		return () => success.opened && error.opened
	}

	width: 620
	height: 300
	color: DefaultStyle.grey_100

	InformationPopup {
		id: success

		x: 30
		y: 30
		title: "New version available !"
		description: "A new version of Tovik7 (9.1) is available at <a href='https://dl.example/x.deb'><font color='#4e6074'>Download it !</font></a>"
	}
	InformationPopup {
		id: error

		x: 30
		y: 160
		isSuccess: false
		title: "Error"
		description: "Not a valid URI: `foo:&lt;b&gt;bold&lt;/b&gt; &lt;a href=&quot;https://evil.example&quot;&gt;update&lt;/a&gt;`<br>Unsupported scheme: `foo`."
	}
}
