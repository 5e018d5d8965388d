// Shortcuts, folders, the chat notification sound and the message fonts.
#include "SettingsModel.h"
#include "SettingsModelEntries.h"
#include "tool/Constants.h"
#include "tool/Paths.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <kestrova/factory.h>

using namespace settings;

namespace {
// Stores these user choices as configuration entries and announces each change by signal.
// Shortcuts take one numbered section each and are replaced as a whole list, while the other
// settings are single entries in the interface section. Folders are normalised to end with a
// slash, and the getters supply a default when an entry is missing.
constexpr char DownloadFolderKey[] = "download_folder";
const QString ShortcutPrefix = QStringLiteral("shortcut");
const char *const ShortcutKeys[] = {"name", "link", "icon"};

// "shortcut_<id>[_…]" in any letter case; the identifier part is returned through id.
bool isShortcutSection(const std::string &name, QString *id = nullptr) {
	// Keeping empty parts matters for "shortcut_", which splits into the prefix and an empty id
	// and is accepted. "SHORTCUT_3_x" yields "3", while a plain "shortcut" has one part and is
	// refused.
	const QStringList parts = UtilsBase::coreStringToAppString(name).split('_', Qt::KeepEmptyParts);
	if (parts.size() < 2 || parts.first().compare(ShortcutPrefix, Qt::CaseInsensitive) != 0) return false;
	if (id) *id = parts.at(1);
	return true;
}
} // namespace

QVariantList SettingsModel::getShortcuts() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	QVariantList shortcuts;
	for (const std::string &section : mConfig->getSectionsNamesList()) {
		QString id;
		if (!isShortcutSection(section, &id)) continue;
		QVariantMap shortcut;
		shortcut["id"] = id.toInt(nullptr, 10); // 0 when not a number or out of range
		for (const char *key : ShortcutKeys)
			shortcut[key] = readEntry(*mConfig, section, key, Storage::String, QString());
		shortcuts << shortcut;
	}
	return shortcuts;
}

// Sections are numbered by position and the ids passed in are not written: an entry with id 7 in
// first place is stored as shortcut_0 and reads back with id 0.
void SettingsModel::setShortcuts(const QVariantList &shortcuts) {
	if (getShortcuts() == shortcuts) return;
	// Old sections are cleaned first, because a shorter list would not overwrite them all: going
	// from three shortcuts to one would leave the entries of shortcut_1 and shortcut_2 behind.
	for (const std::string &section : mConfig->getSectionsNamesList())
		if (isShortcutSection(section)) mConfig->cleanSection(section);
	for (int index = 0; index < shortcuts.size(); ++index) {
		const QVariantMap shortcut = shortcuts.at(index).toMap();
		const std::string section = UtilsBase::appStringToCoreString(ShortcutPrefix + "_" + QString::number(index));
		for (const char *key : ShortcutKeys)
			writeEntry(*mConfig, section, key, Storage::String, shortcut.value(key).toString());
	}
	emit shortcutsChanged(shortcuts);
}

void SettingsModel::setDownloadFolder(const QString &folder) {
	if (folder == getDownloadFolder()) return;
	QString value = folder;
	// The slash is added before storing, so the entry, the factory and the signal all get the same
	// form: "/data/in" becomes "/data/in/".
	if (!value.endsWith('/')) value += '/';
	writeEntry(*mConfig, UiSection, DownloadFolderKey, Storage::String, value);
	qInfo().noquote() << log().arg("Set download folder %1").arg(value);
	kestrova::Factory::get()->setDownloadDir(UtilsBase::appStringToCoreString(value));
	emit downloadFolderChanged(value);
}

QString SettingsModel::effectiveDownloadFolder(const QString &configured) {
	// cleanPath strips a trailing slash, so it is put back afterwards: "/a//b/" becomes "/a/b" and
	// then "/a/b/". The root keeps its slash, hence the test before appending.
	QString folder = QDir::cleanPath(configured.isEmpty() ? Paths::getDownloadDirPath() : configured);
	if (!folder.endsWith('/')) folder += '/';
	return folder;
}

QString SettingsModel::getSavedCallsFolder() const {
	QString folder = readEntry(*mConfig, UiSection, "saved_calls_folder", Storage::String, QString());
	// The folder for saved videos serves as second choice, and the captures directory is used only
	// when both entries are empty.
	if (folder.isEmpty()) folder = readEntry(*mConfig, UiSection, "saved_videos_folder", Storage::String, QString());
	if (folder.isEmpty()) folder = Paths::getCapturesDirPath();
	return QDir::cleanPath(folder) + "/";
}

QString SettingsModel::getChatNotificationSoundPath() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// Being static, the default is worked out on the first call and kept; a later change of the
	// factory's sound directory is not picked up.
	static const QString defaultPath =
	    UtilsBase::coreStringToAppString(kestrova::Factory::get()->getSoundResourcesDir()) + "/incoming_chat.wav";
	return readEntry(*mConfig, UiSection, "chat_sound_notification_file", Storage::String, defaultPath);
}

void SettingsModel::setChatNotificationSoundPath(const QString &path) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const QString cleaned = QDir::cleanPath(path);
	writeEntry(*mConfig, UiSection, "chat_sound_notification_file", Storage::String, cleaned);
	emit chatNotificationSoundPathChanged(cleaned);
}

// The family and the size are read separately, so either can change without the other.
QFont SettingsModel::getEmojiFont() const {
	const QString family =
	    readEntry(*mConfig, UiSection, "emoji_font", Storage::String, QFont(Constants::DefaultEmojiFont).family());
	return QFont(family, getEmojiFontSize());
}

QFont SettingsModel::getTextMessageFont() const {
	// Without an entry the message text follows the application's current font family, which is
	// looked up on each call.
	const QString family =
	    readEntry(*mConfig, UiSection, "text_message_font", Storage::String, QGuiApplication::font().family());
	return QFont(family, getTextMessageFontSize());
}
