// The sound devices through Qt Multimedia: the default input as a QAudioSource (16-bit mono at
// the wanted rate when the device takes it, else its preferred format) and, for live voice, the
// default output as a QAudioSink fed in push mode at 24 kHz through OrvelleAudioPlayback, whose
// processed time tells when a chunk has been played. Linux has no microphone prompt: the
// permission is granted while an input device exists. Everything runs on the thread that made
// the device.
#pragma once

#include "service/OrvelleAudioBackend.h"

class OrvelleQtAudioBackend : public OrvelleAudioBackend {
public:
	Permission permission() override;
	void requestPermission(std::function<void(bool granted)> answer) override;
	std::unique_ptr<Device> voice(Events events) override;
	std::unique_ptr<Device> capture(Events events) override;
};
