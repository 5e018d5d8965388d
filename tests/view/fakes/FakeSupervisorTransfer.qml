import QtQuick

// The Assistant's attachment transfer as the media tile, the preview and the composer read it.
// Fetches follow the real single-fetch rule (a fetch of another key while one runs is refused with
// the transfer's sentence and starts nothing); a test ends them with finish() or fail().
Recorder {
	id: transfer

	// Staging of the composer's attachment.
	property bool enabled: true
	property bool audioRecording: false
	property bool busy: false
	property bool selected: false
	property string name: ""
	property int bytes: 0
	property string state: "idle"
	property string error: ""
	property real progress: 0
	property url stagedAudio: ""

	// The six media members.
	property var previews: ({})
	property var posters: ({})
	property var mediaKinds: ({})
	property string downloading: ""
	property real downloadProgress: 0
	property string mediaError: ""
	// Whether previewFile and downloadFile start a fetch (false: they only record).
	property bool fetches: true

	signal changed
	signal staged
	signal mediaChanged

	function text(value) {
		return value === undefined || value === null ? "" : String(value);
	}
	function key(file) {
		const id = file && file.id !== undefined && file.id !== null ? String(file.id) : "";
		if (id !== "")
			return id;
		return file && file.url !== undefined && file.url !== null ? String(file.url) : "";
	}
	// As the real one: a preview nobody asked for fetches no link but one to the service's media.
	function begin(file, asked) {
		const wanted = key(file);
		if (!fetches)
			return;
		if (wanted === "") {
			mediaError = "This attachment cannot be opened safely.";
			mediaChanged();
			return;
		}
		if (downloading === wanted)
			return;
		if (downloading !== "") {
			mediaError = "Another file is downloading. Cancel it before opening a different preview.";
			mediaChanged();
			return;
		}
		if (previews[wanted] !== undefined) {
			mediaError = "";
			mediaChanged();
			return;
		}
		const own = text(file.id) !== "" || text(file.mediaUrl) !== "";
		if (!asked && !own) {
			mediaError = "This media address cannot be previewed.";
			mediaChanged();
			return;
		}
		downloading = wanted;
		downloadProgress = 0;
		mediaError = "";
		mediaChanged();
	}
	function previewFile(file, asked) {
		record("previewFile", asked === undefined ? [file] : [file, asked]);
		begin(file, asked === true);
	}
	function downloadFile(file, destination, replace) {
		record("downloadFile", destination === undefined ? [file] : [file, String(destination), replace === true]);
		begin(file, true);
	}
	function cancelPreview() {
		record("cancelPreview", []);
		downloading = "";
		downloadProgress = 0;
		mediaError = "";
		mediaChanged();
	}
	// The running fetch succeeds: its preview (when a url is given) and kind are filed.
	function finish(url, kind) {
		const done = downloading;
		if (url !== undefined && url !== "") {
			const previewsNow = Object.assign({}, previews);
			previewsNow[done] = String(url);
			previews = previewsNow;
			const kinds = Object.assign({}, mediaKinds);
			if (kind !== undefined && kind !== "")
				kinds[done] = kind;
			mediaKinds = kinds;
		}
		downloading = "";
		downloadProgress = 1;
		mediaChanged();
	}
	// The running fetch fails with the transfer's sentence.
	function fail(sentence) {
		downloading = "";
		mediaError = sentence === undefined ? "The attachment download was not completed. Try again." : sentence;
		mediaChanged();
	}
	// Sets media members as the transfer publishes them, recording nothing.
	function publish(values) {
		for (const name in values)
			transfer[name] = values[name];
		mediaChanged();
	}

	function select(file) {
		record("select", [String(file)]);
	}
	function send(caption) {
		record("send", [caption]);
	}
	function pause() {
		record("pause", []);
	}
	function remove() {
		record("remove", []);
	}

	function reset() {
		enabled = true;
		audioRecording = false;
		busy = false;
		selected = false;
		name = "";
		bytes = 0;
		state = "idle";
		error = "";
		progress = 0;
		stagedAudio = "";
		previews = {};
		posters = {};
		mediaKinds = {};
		downloading = "";
		downloadProgress = 0;
		mediaError = "";
		fetches = true;
		clear();
	}
}
