import QtQuick
import Kestrova
import OrvelleTest

// The recordings page over WAVs of three months (one of last year): the selected card playing,
// with its pause icon, and the player on the right with its transport bar under way.
Rectangle {
	id: scene

	function prepare(test) {
		const folder = TestProbe.useSavedCallsFolder()
		const year = new Date().getFullYear()
		TestProbe.writeWav(folder + "/" + year + "-12-09_10-15-00_ada_1.wav", 60000)
		TestProbe.writeWav(folder + "/" + year + "-12-02_16-40-00_grace_1.wav", 95000)
		TestProbe.writeWav(folder + "/" + year + "-11-21_09-05-00_linus_1.wav", 12000)
		TestProbe.writeWav(folder + "/" + (year - 1) + "-11-30_18-20-00_barbara_1.wav", 3000)
		loader.active = true
		let step = 0
		return () => {
			const page = loader.item
			if (!page || page.recordList.loading || page.recordList.count !== 4)
				return false
			if (step === 0) {
				page.recordList.selectIndex(1)
				page.togglePlayback()
				step = 1
			} else if (step === 1 && page.isPlaying) {
				// Some way into the file, so that the bar shows it.
				page.soundPlayer.core.lSeek(38000)
				step = 2
			}
			return step === 2 && page.isPlaying && page.playerPosition >= 38000
		}
	}

	width: 1200
	height: 700
	color: DefaultStyle.grey_0

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: RecordPage {}
	}
}
