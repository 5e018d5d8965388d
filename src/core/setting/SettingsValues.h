// The values the settings mirror shows, as plain data: read from the settings model in the core
// thread and handed by copy to the mirror in the UI thread (construction, reload, undo), or from
// the mirror to the model (save).
#pragma once

#include "SettingsTables.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class SettingsModel;

#define SETTINGS_VALUES_MEMBER(Type, name, ...) Type name{};

struct SettingsValues {
	SETTINGS_CORE_STAGED(SETTINGS_VALUES_MEMBER)
	SETTINGS_CORE_DIRECT(SETTINGS_VALUES_MEMBER)

	QString downloadFolder;
	bool autoStart = false;
	bool autoAnswerActive = false;
	bool keepCallViewInBackgroundInForce = false;
	bool disableMeetingsFeature = false;
	bool dnd = false;
	bool showAccountDevices = false;
	int cardDAVMinCharForResearch = 0;

	QVariantList captureDevices;
	QVariantList playbackDevices;
	QVariantList ringerDevices;
	QVariantMap captureDevice;
	QVariantMap playbackDevice;
	QVariantMap ringerDevice;
	float captureGain = 0;
	float playbackGain = 0;
	QStringList videoDevices;
	QString videoDevice;
	QVariantMap conferenceLayout;
	QVariantMap mediaEncryption;
	// Fixed: what the settings offer.
	QVariantList conferenceLayouts;
	QVariantList mediaEncryptions;

	QString ringtonePath;
	QString logsEmail;
	QString logsFolder;
	int shortcutCount = 0;
	QVariantList shortcuts;
	QFont emojiFont;
	QFont textMessageFont;
	QString defaultDomain;
	bool checkForUpdateAvailable = false;
	bool autoCheckForUpdateOnStart = false;

	// The default account when the values were read; it decides showAccountDevices and, with
	// the model's own flag, disableMeetingsFeature.
	bool hasDefaultAccount = false;
	QString defaultAccountDomain;

	// No model: empty values and the fixed choices.
	static SettingsValues empty();
	// Everything the mirror takes from the model. Core thread.
	static SettingsValues read(const SettingsModel &model);
	// The staged values and the direct ones that a save writes again, into the model's
	// setters, which announce what changed. Core thread.
	void writeInto(SettingsModel &model) const;
};
