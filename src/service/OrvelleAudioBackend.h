// The sound devices of the Assistant's live voice and voice notes, behind one small seam: the
// product's backend plays and captures through Qt Multimedia, tests install a scripted one.
// Samples cross the seam as signed 16-bit little-endian integers, channels interleaved.
#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

class OrvelleAudioBackend {
public:
	// The microphone's authorization as the platform reports it.
	enum Permission { Undetermined = 0, Refused = 2, Granted = 3 };
	struct Format {
		int rate = 0;
		int channels = 0;
	};
	// What a device reports, from the one thread that runs it (its audio thread). None of them is
	// called once the device's destructor has returned.
	struct Events {
		// One captured buffer in the device's input format.
		std::function<void(const QByteArray &pcm)> captured;
		// 24 kHz mono samples as they go out to the speakers (the echo canceller's far end).
		std::function<void(const QByteArray &pcm)> rendered;
		// The input or output devices changed.
		std::function<void()> devicesChanged;
		// The output could not be opened again after stopPlayback, with the platform's code:
		// nothing more can be heard (the device reports each later chunk played at once).
		std::function<void(int code)> outputFailed;
	};
	class Device {
	public:
		virtual ~Device() = default;
		// The input as the hardware delivers it; a rate or a channel count of 0: no input device.
		virtual Format inputFormat() const = 0;
		// Starts capture (and playback for the voice graph): 0, or the platform's error code.
		virtual int start() = 0;
		virtual void setInputMuted(bool muted) = 0;
		// Queues 24 kHz mono samples; played runs once, from any thread, when they have been played
		// back or dropped by stopPlayback.
		virtual void play(const QByteArray &pcm, std::function<void()> played) = 0;
		virtual void stopPlayback() = 0;
	};

	virtual ~OrvelleAudioBackend() = default;
	virtual Permission permission() = 0;
	// Asks the user once; the answer may come on any thread.
	virtual void requestPermission(std::function<void(bool granted)> answer) = 0;
	// The live voice graph: the input with echo cancellation's far end and a 24 kHz mono output.
	virtual std::unique_ptr<Device> voice(Events events) = 0;
	// The voice note's input alone.
	virtual std::unique_ptr<Device> capture(Events events) = 0;

	// The product's backend (Qt Multimedia), made on first use.
	static std::shared_ptr<OrvelleAudioBackend> system();
};
