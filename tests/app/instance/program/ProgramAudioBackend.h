// The sound devices of the program's test build, where no sound card is: the microphone is
// granted and delivers 20 ms of 16 kHz mono every 20 ms, silence unless the test gave it a sound
// to speak (the driver's "speak <file>"); the speakers take each answer chunk for as long as it
// lasts and report it played, printing "sound heard <bytes>" with the bytes heard so far in the
// session. Everything runs on the program's UI thread.
#pragma once

#include "service/OrvelleAudioBackend.h"

#include <QByteArray>
#include <QString>

class App;

class ProgramAudioBackend : public OrvelleAudioBackend {
public:
	// With ORVELLE_TEST_SOUND "stand-in", hands the Assistant of the program this backend once its
	// main window has made it.
	static void install(App &app);
	// Queues the samples of a 16 kHz mono 16-bit WAV file for the microphone; false when the file
	// is no such file.
	static bool speak(const QString &file);

	Permission permission() override {
		return Granted;
	}
	void requestPermission(std::function<void(bool granted)> answer) override {
		answer(true);
	}
	std::unique_ptr<Device> voice(Events events) override;
	std::unique_ptr<Device> capture(Events events) override;
};
