/*
 * Gives the QML tests their hold on the running program: they set up simulated accounts, calls,
 * contacts and meetings, write sample files, and read back what the program did. Work on the core
 * is posted as a closure through CoreModel::postModelSync, which has finished when it returns;
 * results are therefore captured by reference, and a missing core leaves them at their default.
 * Closures that change calls, accounts or contacts end with core->iterate(), so the simulated side
 * has reacted before the test goes on. Sample files go under mFiles, while counters and several
 * fakes last for the whole process, beyond a single probe.
 */
#include "TestProbe.h"
#include "CrashReporter.h"
#include "ReceivedFileNames.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "app/App.h"
#include "app/AutoStartEntry.h"
#include "core/call/CallList.h"
#include "core/conference/ConferenceInfoList.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "service/OrvelleSupervisorMessages.h"
#include "tool/Constants.h"
#include "tool/Tovik7Ringtone.h"
#include "tool/desktop/DesktopTools.h"
#include "tool/desktop/ScreenSaverInhibitor.h"
#include "tool/desktop/WindowSystem.h"
#include <QDebug>
#include <QJSValue>
#include <QLocale>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <csignal>

#include <fluxwane/media_file.h>
#include <fluxwane/sim.h>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/conference.h>
#include <kestrova/config.h>
#include <kestrova/core.h>
#include <kestrova/dial_plan.h>
#include <kestrova/factory.h>
#include <kestrova/friend.h>
#include <kestrova/media.h>
#include <kestrova/sim.h>
#include <kestrova/vcard.h>

#include <QClipboard>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlEngine>
#include <QQuickFramebufferObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QTimer>

namespace {
// Every scheme the program hands to the desktop; an unhandled one would reach the system's
// opener.
const char *const CaughtSchemes[] = {"http", "https", "file", "mailto", "sip", "sips", "tel", "callto", "orvelle"};
// The trailing slash matters: moduleQmlFiles cuts off exactly this prefix and would otherwise
// return names with a leading slash.
const QString ModuleRoot = QStringLiteral(":/qt/qml/Kestrova/");

// Grants every request and counts those not yet released.
class RecordingInhibitor : public ScreenSaverInhibitor {
public:
	std::optional<quint32> inhibit(const QString &) override {
		// Cookies are counted up before use, so the first is 1 and a released one is not handed
		// out again.
		held.insert(++lastCookie);
		return lastCookie;
	}
	bool uninhibit(quint32 cookie) override {
		// False for a cookie that is unknown or was released before, so a double release does not
		// disturb the count.
		return held.remove(cookie);
	}
	QSet<quint32> held;
	quint32 lastCookie = 0;
};

// Windows the tests list, each pictured in its own colour.
class ListedWindows : public WindowSystem {
public:
	QList<WindowDescription> windows() override {
		QList<WindowDescription> descriptions;
		for (const QVariant &window : rows) {
			const QVariantMap row = window.toMap();
			descriptions.append(WindowDescription{row.value("windowId").toUInt(), 0, row.value("name").toString(),
			                                      row.value("name").toString(), false});
		}
		return descriptions;
	}
	QImage windowIcon(quint32) override {
		QImage icon(16, 16, QImage::Format_RGB32);
		icon.fill(Qt::darkGray);
		return icon;
	}
	// The colour of a row may be any name or #rrggbb text that QColor reads; a row without one is
	// painted lightsteelblue.
	QImage windowImage(quint32 windowId) override {
		QImage image(320, 200, QImage::Format_RGB32);
		for (const QVariant &window : rows)
			if (window.toMap().value("windowId").toUInt() == windowId)
				image.fill(QColor(window.toMap().value("color", "lightsteelblue").toString()));
		return image;
	}
	QVariantList rows;
};

// A video renderer that fills its frame with one colour.
class FilledRenderer : public QQuickFramebufferObject::Renderer {
public:
	explicit FilledRenderer(const QColor &colour) : mColour(colour) {
	}
	void render() override {
		// Qt calls render with its context current and the item's framebuffer bound, so one clear
		// paints the whole frame.
		QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
		gl->glClearColor(mColour.redF(), mColour.greenF(), mColour.blueF(), 1);
		gl->glClear(GL_COLOR_BUFFER_BIT);
	}

private:
	const QColor mColour;
};
} // namespace

TestProbe::TestProbe(QObject *parent) : QObject(parent) {
	// The handler is found by its name at run time: openUrl must stay an invokable method taking
	// one QUrl, and renaming it would still compile but no longer catch the links.
	for (const char *scheme : CaughtSchemes)
		QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
	connect(App::getInstance(), &App::receivedMessage, this,
	        [this](quint32, const QByteArray &message) { mReceivedCommands << QString::fromLocal8Bit(message); });
}

// The handlers are registered for the whole process and point at this object, so they have to go
// with it.
TestProbe::~TestProbe() {
	for (const char *scheme : CaughtSchemes)
		QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// The runner registers the type once per process, but the factory runs for each engine, so a test
// file gets a probe of its own, owned by its engine and free of URLs or commands recorded by
// another.
void TestProbe::registerType() {
	qmlRegisterSingletonType<TestProbe>(
	    "OrvelleTest", 1, 0, "TestProbe",
	    [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new TestProbe(engine); });
}

int TestProbe::waitLimit(int quietMs) const {
	// The full qualification is needed: inside the class the bare name finds this method, which
	// would call itself.
	return orvelle::test::waitLimit(quietMs);
}

int TestProbe::incubatingObjects() const {
	const QQmlEngine *engine = qmlEngine(this);
	const QQmlIncubationController *controller = engine ? engine->incubationController() : nullptr;
	// Zero also stands for an engine without an incubation controller and for a probe that QML did
	// not create.
	return controller ? controller->incubatingObjectCount() : 0;
}

void TestProbe::abortHere() const {
	CrashReporter::crashHere(SIGABRT);
}

QStringList TestProbe::operations() const {
	QStringList names;
	for (const auto &operation : kestrova::sim::operations())
		names << QString::fromStdString(operation.name);
	return names;
}

void TestProbe::clearOperations() {
	kestrova::sim::clearOperations();
}

void TestProbe::setCoreStarted(bool started) {
	App::getInstance()->setCoreStarted(started);
}

void orvelle::test::addDefaultAccount(const std::shared_ptr<kestrova::Core> &core,
                                      const std::shared_ptr<const kestrova::Address> &address) {
	// The registrar for the domain is set up before the account exists, so that it is there to
	// answer during the iterate below. This puts back default behaviour for that domain, replacing
	// what setSipRegistrar may have chosen for it.
	kestrova::sim::setRegistrar(address->getDomain(), {});
	auto params = core->createAccountParams();
	params->setIdentityAddress(address);
	params->setServerAddress(kestrova::Address::parse("sip:" + address->getDomain()));
	params->setRoutesAddresses({});
	const auto account = core->createAccount(params);
	core->addAccount(account);
	core->setDefaultAccount(account);
	core->iterate(); // the registrar answers here
}

void TestProbe::addRegisteredAccount(const QString &identity) {
	CoreModel::postModelSync([identity] {
		const auto core = CoreModel::currentCore();
		const auto address = kestrova::Address::parse(identity.toStdString());
		// Without a core or with an identity that cannot be parsed nothing is added, and the test
		// is not told; accountCount shows the outcome.
		if (!core || !address) return;
		orvelle::test::addDefaultAccount(core, address);
	});
}

QStringList TestProbe::callees() const {
	QStringList addresses;
	CoreModel::postModelSync([&addresses] {
		if (const auto core = CoreModel::currentCore()) {
			for (const auto &call : core->getCalls())
				addresses << ToolModel::uriOnly(call->getRemoteAddress());
		}
	});
	return addresses;
}

QVariant TestProbe::callVideoEnabled(const QString &address) const {
	// Stays invalid when no call matches, which a test can tell from false. If several calls share
	// the address, the last one in the core's list decides.
	QVariant enabled;
	CoreModel::postModelSync([&enabled, address] {
		if (const auto core = CoreModel::currentCore()) {
			for (const auto &call : core->getCalls())
				if (ToolModel::uriOnly(call->getRemoteAddress()) == address)
					enabled = call->getParams()->videoEnabled();
		}
	});
	return enabled;
}

QString TestProbe::outputAudioDevice() const {
	QString id;
	CoreModel::postModelSync([&id] {
		if (const auto core = CoreModel::currentCore())
			if (const auto device = core->getOutputAudioDevice()) id = QString::fromStdString(device->getId());
	});
	return id;
}

void TestProbe::setMicrophoneLevel(double dB) {
	fluxwane::sim::setCardLevel("sim:mic", float(dB));
}

void TestProbe::setListedWindows(const QVariantList &windows) {
	// An empty list takes the fake away again. Otherwise the rows are copied, so a later change to
	// the test's own array needs another call.
	if (windows.isEmpty()) {
		DesktopTools::setWindowSystem(nullptr);
		return;
	}
	auto listed = std::make_shared<ListedWindows>();
	listed->rows = windows;
	DesktopTools::setWindowSystem(listed);
}

int TestProbe::overrideCursorShape() const {
	const QCursor *cursor = QGuiApplication::overrideCursor();
	// -1 stands for no override cursor, since 0 is already a real shape, Qt::ArrowCursor.
	return cursor ? int(cursor->shape()) : -1;
}

void TestProbe::pushOverrideCursor(int shape) {
	// Override cursors form a stack for the whole application: each push needs its
	// popOverrideCursor, or the shape stays on for later tests.
	QGuiApplication::setOverrideCursor(QCursor(Qt::CursorShape(shape)));
}

void TestProbe::popOverrideCursor() {
	QGuiApplication::restoreOverrideCursor();
}

// Writes a sample whose content follows from kind: "gif" has two frames, "still-gif" one, "png" is
// a drawn picture, and for any other kind the text itself becomes the file. Folders named in path
// are created on the way.
QString TestProbe::writeMediaFile(const QString &path, const QString &kind, const QString &text) {
	const QString target = QDir(mFiles.path()).filePath(path);
	QDir().mkpath(QFileInfo(target).absolutePath());
	QByteArray bytes = text.toUtf8();
	if (kind == "gif" || kind == "still-gif") {
		const int frames = kind == "gif" ? 2 : 1;
		bytes = QByteArray("GIF89a") + QByteArray::fromHex("01000100800000ffffff000000");
		// The looping extension is for the animated kind; with a single frame there is nothing to
		// repeat.
		if (frames > 1) bytes += QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000");
		for (int frame = 0; frame < frames; ++frame)
			bytes += QByteArray::fromHex("21f904000a000000") + QByteArray::fromHex("2c0000000001000100000202440100");
		bytes += ";";
	} else if (kind == "png") {
		// A gradient rather than a flat colour: over 160 by 120 pixels red runs from 64 to 143 and
		// green from 83 to 202, which stays inside the 0 to 255 a channel can hold.
		QImage image(160, 120, QImage::Format_RGB32);
		for (int y = 0; y < image.height(); ++y)
			for (int x = 0; x < image.width(); ++x)
				image.setPixel(x, y, qRgb(64 + x / 2, 83 + y, 200));
		image.save(target, "PNG");
		// QImage has written the file itself, so the byte writing below must not run and replace
		// it with the text.
		return target;
	}
	QFile file(target);
	if (file.open(QIODevice::WriteOnly)) file.write(bytes);
	return target;
}

QString TestProbe::writeWav(const QString &path, int lengthMs) {
	const QString target = QDir(mFiles.path()).filePath(path);
	QDir().mkpath(QFileInfo(target).absolutePath());
	fluxwane::media::Recording recording;
	recording.lengthMs = lengthMs;
	recording.format.sampleRate = 8000;
	recording.toneHz = 440;
	fluxwane::media::write(target.toStdString(), fluxwane::media::Container::Wav, recording);
	return target;
}

QString TestProbe::writeRingtoneCatalog(const QVariantList &entries) {
	// Each call fills a new folder (package1, package2 and so on), so catalogs written earlier in
	// the process stay as they were.
	static int made = 0;
	const QString package = QStringLiteral("package%1").arg(++made);
	QJsonArray catalog;
	for (const QVariant &entry : entries) {
		const QVariantMap row = entry.toMap();
		// The catalog stores this path relative to the package folder, the one returned to the
		// test, so the two have to be used together.
		const QString relative = "tovik7/ringtones/" + row.value("file").toString();
		const QString path = writeWav(package + "/" + relative, row.value("lengthMs", 1000).toInt());
		QFile file(path);
		file.open(QIODevice::ReadOnly);
		// Taken from the file as written, so it matches by default. A row may bring its own sha256
		// instead, which is how a test lists a ringtone whose content does not fit its entry.
		const QString digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
		catalog.append(QJsonObject{{"path", relative},
		                           {"name", row.value("name").toString()},
		                           {"sha256", row.value("sha256", digest).toString()}});
	}
	const QString folder = QDir(mFiles.path()).filePath(package);
	// With entries the folder already exists through writeWav; with an empty list this call is
	// what makes room for the catalog.
	QDir().mkpath(folder + "/tovik7/ringtones");
	QFile json(folder + "/tovik7/ringtones/catalog.json");
	if (json.open(QIODevice::WriteOnly)) json.write(QJsonDocument(catalog).toJson());
	return folder;
}

QVariantList TestProbe::receivedFileNames() const {
	// The table's rows are written as newRow(tag) << name << safe << extension.
	struct Row {
		// Refers to a map in entries below, so the values streamed into the row land directly in
		// the result.
		QVariantMap &entry;
		int column = 0;
		Row &operator<<(const QString &value) {
			// A row takes three values in this order, one for each key; there is no key for a
			// fourth.
			static const char *const Keys[] = {"name", "safe", "extension"};
			entry.insert(QString::fromLatin1(Keys[column++]), value);
			return *this;
		}
	};
	// Both are lists because appending to one leaves references to its elements valid. In a
	// vector, growth would move the maps and the rows, while each Row still refers to its map and
	// the caller still holds a Row.
	std::list<QVariantMap> entries;
	std::list<Row> rows;
	orvelle::test::receivedFileNameRows([&](const char *tag) -> Row & {
		// The tag goes in first and the streamed values join it: a row "a" << "x" << "y" << "z"
		// becomes tag a, name x, safe y, extension z.
		entries.push_back({{"tag", QString::fromUtf8(tag)}});
		rows.push_back(Row{entries.back()});
		return rows.back();
	});
	return QVariantList(entries.cbegin(), entries.cend());
}

QVariantList TestProbe::ringtonePresets(const QString &packageFolder, const QString &currentPath) const {
	return Tovik7Ringtone::presets(packageFolder, currentPath);
}

QVariantMap TestProbe::importRingtone(const QUrl &source, const QString &storeFolder) const {
	const auto result = Tovik7Ringtone::importFile(source, storeFolder);
	return {{"path", result.path}, {"error", result.error}};
}

int TestProbe::screenSaverInhibitions() {
	// The fake is installed by the first call and stays for the process. A test has to call this
	// once before the action it examines, as inhibitions requested earlier went elsewhere and are
	// not counted.
	static const auto inhibitor = [] {
		auto recording = std::make_shared<RecordingInhibitor>();
		DesktopTools::setScreenSaverInhibitor(recording);
		return recording;
	}();
	return int(inhibitor->held.size());
}

void TestProbe::clearTelephony() {
	CoreModel::postModelSync([] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		// Calls are ended while their accounts still exist; the iterate at the end lets the core
		// work off both changes.
		core->terminateAllCalls();
		for (const auto &account : core->getAccountList())
			core->removeAccount(account);
		core->iterate();
	});
}

void TestProbe::useCallList() {
	// A list that is already set is kept, so views bound to it do not lose it.
	if (!App::getInstance()->getCallList()) App::getInstance()->setCallList(CallList::create());
}

// Lets the far end of a call act on it. True means that a call to the address, its simulated peer
// and a known action were all found; in the other cases nothing has happened.
bool TestProbe::peerAct(const QString &address, const QString &action) {
	bool found = false;
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		const auto calls = core->getCalls();
		// Searched from the back, so when several calls share the address the last one listed is
		// acted on.
		for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
			const auto &call = *it;
			if (ToolModel::uriOnly(call->getRemoteAddress()) != address) continue;
			const auto peer = kestrova::sim::peer(address.toStdString());
			if (!peer) return;
			if (action == QLatin1String("answer"))
				peer->answer(call);
			else if (action == QLatin1String("hold"))
				peer->hold(call);
			else if (action == QLatin1String("resume"))
				peer->resume(call);
			else if (action == QLatin1String("hangUp"))
				peer->hangUp(call);
			else if (action == QLatin1String("decline"))
				peer->decline(call);
			else
				return;
			found = true;
			// Lets the core take in the peer's action, so the test finds the new state as soon as
			// this returns.
			core->iterate();
			return;
		}
	});
	return found;
}

namespace {
// The shared meeting list reads the core's meetings again; returns once it has (5 s at most).
// The list is made here when no meeting list has made it yet.
void reloadMeetings() {
	App *app = App::getInstance();
	if (!app->getConferenceInfoList()) app->setConferenceInfoList(ConferenceInfoList::create());
	const auto list = app->getConferenceInfoList();
	// Read before the update is requested: taken afterwards, it could already include the rebuild
	// being waited for, and the loop would run to its deadline.
	const int before = list->rebuildCount();
	emit list->lUpdate();
	QDeadlineTimer deadline(orvelle::test::waitLimit(5000));
	// Both conditions are needed: the count shows that a rebuild has finished since the request,
	// and isRebuilding that no further one is under way. Events are processed in between because
	// the list is rebuilt with the help of this thread's loop, which a plain sleep would stall.
	while ((list->rebuildCount() <= before || list->isRebuilding()) && !deadline.hasExpired())
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	QCoreApplication::processEvents();
}
} // namespace

// Stores a meeting built from the map and returns when the list shows it. A default account is
// required, as its address supplies the domain and stands in for an organizer or participant left
// out; without one no meeting is stored.
void TestProbe::addMeeting(const QVariantMap &meeting) {
	static int made = 0;
	const int id = ++made;
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		const auto account = core ? core->getDefaultAccount() : nullptr;
		if (!account) return;
		const auto me = account->getParams()->getIdentityAddress();
		auto info = kestrova::sim::addMeeting("sip:probe-meeting-" + std::to_string(id) + "@" + me->getDomain(),
		                                      meeting.value("subject").toString().toStdString());
		info->setDateTime(meeting.value("start").toDateTime().toSecsSinceEpoch());
		info->setDuration(meeting.value("minutes", 60).toUInt());
		const QString organizer = meeting.value("organizer").toString();
		info->setOrganizer(organizer.isEmpty() ? me : kestrova::Address::parse(organizer.toStdString()));
		const QString participant = meeting.value("participant").toString();
		info->setParticipantInfos({kestrova::Factory::get()->createParticipantInfo(
		    participant.isEmpty() ? me : kestrova::Address::parse(participant.toStdString()))});
		if (meeting.value("cancelled").toBool()) info->setState(kestrova::ConferenceInfo::State::Cancelled);
		// Stored last, when times, people and state are set, so the reload below reads a complete
		// meeting.
		core->storeConferenceInformation(info);
	});
	// Must stay outside the closure: it processes this thread's events, which cannot happen while
	// postModelSync is waiting.
	reloadMeetings();
}

void TestProbe::clearMeetings() {
	CoreModel::postModelSync([] {
		if (const auto core = CoreModel::currentCore())
			for (const auto &info : core->getConferenceInformationList())
				core->deleteConferenceInformation(info);
	});
	reloadMeetings();
}

QString TestProbe::useSavedCallsFolder() {
	static int made = 0;
	// A new numbered folder per call keeps recordings of an earlier test out of the next one's
	// listing.
	const QString folder = QDir(mFiles.path()).filePath(QStringLiteral("saved-calls-%1").arg(++made));
	QDir().mkpath(folder);
	CoreModel::postModelSync([folder] {
		if (const auto core = CoreModel::currentCore())
			core->getConfig()->setString("ui", "saved_calls_folder", folder.toStdString());
	});
	return folder;
}

bool TestProbe::fileExists(const QString &path) const {
	// False for a folder as well as for a missing path.
	return QFileInfo(path).isFile();
}

QVariant TestProbe::readJson(const QUrl &file) const {
	QFile source(file.toLocalFile());
	// A file that cannot be opened and one that is not valid JSON both end as an invalid variant,
	// so a test cannot tell them apart by the result.
	if (!source.open(QIODevice::ReadOnly)) return {};
	return QJsonDocument::fromJson(source.readAll()).toVariant();
}

bool TestProbe::removeFile(const QString &path) {
	return QFile::remove(path);
}

QVariant TestProbe::storedSetting(const QString &section, const QString &key) const {
	// The runner's configuration file (QmlTestMain), read afresh: the core's configuration in
	// memory holds writes not yet synced too.
	const auto file = kestrova::Config::newWithFactory(QDir::home().filePath("kestrovarc").toStdString(), "");
	// A missing key gives an invalid variant, which keeps it distinct from a key stored with empty
	// text.
	if (!file->hasEntry(section.toStdString(), key.toStdString())) return {};
	return QString::fromStdString(file->getString(section.toStdString(), key.toStdString(), ""));
}

QString TestProbe::autoStartFile() const {
	return AutoStartEntry::filePath();
}

void TestProbe::setMainWindow(QQuickWindow *window) {
	App::getInstance()->setMainWindow(window);
}

namespace {
// The program's own contact lists, made when missing. The core model announces a new list a
// moment later with every contact it then holds as created, which the searches open at that
// time would add to their results: this waits for the announcement of a list made here while
// it is still empty.
void ensureFriendLists() {
	const auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	QEventLoop loop;
	int made = 0;
	// Connected before the lists are made, so no announcement is missed. The queued connection
	// brings the slot into this thread's loop: made is raised in the core thread while this one
	// waits and lowered here afterwards, so the two never touch it at once.
	const auto announced = QObject::connect(
	    coreModel.get(), &CoreModel::friendListCreated, &loop,
	    [&made, &loop] {
		    if (--made <= 0) loop.quit();
	    },
	    Qt::QueuedConnection);
	CoreModel::postModelSync([&made] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		for (const std::string &name : {ToolModel::AppFriendList, ToolModel::LdapFriendList}) {
			// A list that is already there will not be announced again, and counting it would
			// leave the loop waiting for its timeout.
			if (core->getFriendListByName(name)) continue;
			++made;
			ToolModel::getFriendList(name);
		}
	});
	if (made > 0) {
		// Bounds the wait: if an announcement fails to come, the test goes on after 10 seconds
		// instead of hanging.
		QTimer::singleShot(10000, &loop, &QEventLoop::quit);
		loop.exec();
	}
	// The slot holds references to locals of this function, so it must not outlive the call.
	QObject::disconnect(announced);
}
} // namespace

void TestProbe::addContacts(const QVariantList &contacts) {
	// Done before the closure is posted, because it may run an event loop in this thread to await
	// the announcements.
	ensureFriendLists();
	CoreModel::postModelSync([contacts] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		for (const QVariant &entry : contacts) {
			const QVariantMap row = entry.toMap();
			const auto list =
			    row.value("ldap").toBool() ? ToolModel::getLdapFriendList() : ToolModel::getAppFriendList();
			auto contact = core->createFriend();
			contact->setName(row.value("name").toString().toStdString());
			if (row.value("vcard").toBool()) {
				// A card as the contact form saves it: the name split into given and family names.
				const QString name = row.value("name").toString();
				contact->createVcard(name.toStdString());
				// Split at the first space: "A B C" gives the given name "A" and the family name
				// "B C", and a single word leaves the family name empty.
				contact->getVcard()->setGivenName(name.section(' ', 0, 0).toStdString());
				contact->getVcard()->setFamilyName(name.section(' ', 1).toStdString());
			}
			contact->setAddress(kestrova::Address::parse(row.value("address").toString().toStdString()));
			for (const QVariant &more : row.value("addresses").toList())
				contact->addAddress(kestrova::Address::parse(more.toString().toStdString()));
			contact->setStarred(row.value("starred").toBool());
			if (row.contains("photo")) contact->setPhoto(row.value("photo").toString().toStdString());
			const QString presence = row.value("presence").toString();
			if (!presence.isEmpty()) {
				// A word missing from this table counts as online, so a misspelt presence does not
				// show up as an error.
				static const QHash<QString, KestrovaEnums::Presence> presences = {
				    {"online", KestrovaEnums::Presence::Online},
				    {"busy", KestrovaEnums::Presence::Busy},
				    {"away", KestrovaEnums::Presence::Away},
				    {"dnd", KestrovaEnums::Presence::DoNotDisturb},
				    {"offline", KestrovaEnums::Presence::Offline}};
				contact->setPresenceModel(ToolModel::appPresenceToCorePresenceModel(
				    presences.value(presence, KestrovaEnums::Presence::Online), row.value("note").toString()));
			}
			// Devices are named "device 1", "device 2" and so on, one for each level in the row,
			// and all take the contact's main address, which therefore has to be set before this
			// point. Levels are the numeric values of kestrova::SecurityLevel.
			std::list<std::shared_ptr<kestrova::FriendDevice>> devices;
			int number = 0;
			for (const QVariant &level : row.value("devices").toList())
				devices.push_back(std::make_shared<kestrova::FriendDevice>("device " + std::to_string(++number),
				                                                           contact->getAddress(),
				                                                           kestrova::SecurityLevel(level.toInt())));
			if (!devices.empty()) kestrova::sim::setFriendDevices(contact, devices);
			// The contact joins its list after its fields are filled, so what the list receives is
			// already complete.
			list->addFriend(contact);
			contact->done();
			// As the contact form's save announces a contact it made.
			if (row.value("announce").toBool())
				if (const auto driver = CoreModel::getInstance()) emit driver->friendCreated(contact);
		}
		core->iterate();
	});
}

void TestProbe::clearContacts() {
	CoreModel::postModelSync([] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		const auto driver = CoreModel::getInstance();
		for (const auto &list : core->getFriendsLists())
			for (const auto &contact : list->getFriends()) {
				contact->remove();
				// As the app's removal announces it: look-ups must not keep the contact.
				if (driver) emit driver->friendRemoved(contact);
			}
		// The call history goes too, so entries for the removed contacts do not carry over into
		// the next test.
		for (const auto &log : core->getCallLogs())
			core->removeCallLog(log);
		core->iterate();
	});
}

void TestProbe::clearChatRooms() {
	CoreModel::postModelSync([] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		for (const auto &room : core->getChatRooms())
			core->deleteChatRoom(room);
		core->iterate();
	});
}

void TestProbe::addCallLog(const QString &remote, bool answered) {
	CoreModel::postModelSync([remote, answered] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		const auto peer = kestrova::sim::peer(remote.toStdString());
		if (!peer) return;
		// The log entry is left behind by a real simulated call: the peer rings, the core accepts
		// if asked to, and the peer hangs up. Without the accept it ends while still ringing and
		// is logged as unanswered.
		const auto call = peer->call(core, "sip:me@example.org");
		if (answered && call) {
			call->accept();
			core->iterate();
		}
		peer->hangUp(call);
		core->iterate();
	});
}

void TestProbe::peerCallsIn(const QString &remote) {
	CoreModel::postModelSync([remote] {
		const auto core = CoreModel::currentCore();
		const auto peer = core ? kestrova::sim::peer(remote.toStdString()) : nullptr;
		if (!peer) return;
		// Unlike addCallLog this leaves the call ringing; it lasts until the test answers or ends
		// it, or clearTelephony does.
		peer->call(core, "sip:me@example.org");
		core->iterate();
	});
}

bool TestProbe::setListedCallState(const QString &address, int state) {
	const auto calls = App::getInstance()->getCallList();
	if (!calls) return false;
	for (const auto &call : calls->getSharedList<CallCore>()) {
		if (call->getRemoteAddress() != address) continue;
		// Changes the listed object alone, in the calling thread: the core's own call keeps its
		// state, so views can be shown states the simulated call is not in.
		call->setState(KestrovaEnums::CallState(state));
		return true;
	}
	return false;
}

QUrl TestProbe::writePicture(const QString &name, const QColor &colour, int width, int height) {
	QImage image(width, height, QImage::Format_RGB32);
	image.fill(colour);
	const QString target = QDir(mFiles.path()).filePath(name);
	// The format is PNG whatever the name ends in. Folders are not created here, so name should be
	// a plain file name.
	image.save(target, "PNG");
	return QUrl::fromLocalFile(target);
}

int TestProbe::accountCount() const {
	int count = 0;
	CoreModel::postModelSync([&count] {
		if (const auto core = CoreModel::currentCore()) count = int(core->getAccountList().size());
	});
	return count;
}

void TestProbe::setSipRegistrar(const QString &mode) {
	using Mode = kestrova::sim::Registrar::Mode;
	kestrova::sim::Registrar registrar;
	// Any word other than "reject" and "silent" restores normal acceptance. The mode holds for the
	// default domain; accounts on other domains keep their own registrar.
	registrar.mode = mode == QLatin1String("reject")   ? Mode::Reject
	                 : mode == QLatin1String("silent") ? Mode::NoAnswer
	                                                   : Mode::Accept;
	kestrova::sim::setRegistrar(Constants::DefaultSipDomain, registrar);
}

void TestProbe::addAccountDevice(const QString &identity, const QString &name, const QString &userAgent,
                                 qint64 lastUpdateSeconds) {
	// Numbers the devices across all accounts, so two devices with the same name still have
	// different ids.
	static int next = 0;
	kestrova::sim::addAccountDevice(identity.toStdString(), "device-" + std::to_string(++next), name.toStdString(),
	                                userAgent.toStdString(), lastUpdateSeconds);
}

void TestProbe::useDialPlans(const QVariantList &plans) {
	if (plans.isEmpty()) {
		// An empty list puts the complete set of plans back, which a test should do when it is
		// finished, as the set is shared by the process.
		kestrova::sim::setDialPlans(kestrova::DialPlan::all());
		return;
	}
	std::list<std::shared_ptr<kestrova::DialPlan>> list;
	for (const QVariant &plan : plans) {
		const QStringList fields = plan.toStringList();
		// A plan is a list of exactly three texts; others are skipped, so a list made up of
		// malformed plans leaves no plans at all.
		if (fields.size() != 3) continue;
		list.push_back(std::make_shared<kestrova::DialPlan>(fields[0].toStdString(), fields[1].toStdString(),
		                                                    fields[2].toStdString(), 9, "00", "0"));
	}
	kestrova::sim::setDialPlans(list);
}

double TestProbe::screenRatio() const {
	return App::getInstance()->getScreenRatio();
}

QRect TestProbe::frameGeometry(QWindow *window) const {
	return window ? window->frameGeometry() : QRect();
}

QRect TestProbe::availableGeometry(QWindow *window) const {
	return window && window->screen() ? window->screen()->availableGeometry() : QRect();
}

QStringList TestProbe::openedUrls() const {
	return mOpenedUrls;
}

void TestProbe::clearOpenedUrls() {
	mOpenedUrls.clear();
}

QStringList TestProbe::receivedCommands() const {
	return mReceivedCommands;
}

void TestProbe::clearReceivedCommands() {
	mReceivedCommands.clear();
}

void TestProbe::startMessageCapture() {
	mCapture = std::make_unique<orvelle::test::MessageCapture>();
}

QStringList TestProbe::capturedMessages() const {
	// The messages live in the capture itself, so they have to be read before stopMessageCapture;
	// afterwards the list is empty.
	return mCapture ? mCapture->all() : QStringList();
}

void TestProbe::stopMessageCapture() {
	mCapture.reset();
}

void TestProbe::setClipboardText(const QString &text) {
	QGuiApplication::clipboard()->setText(text);
}

void TestProbe::openUrl(const QUrl &url) {
	// Recording the address is all that happens, so no outside program opens while the tests run.
	mOpenedUrls << url.toString();
}

QStringList TestProbe::moduleQmlFiles() const {
	QStringList files;
	QDirIterator it(ModuleRoot, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
	while (it.hasNext())
		files << it.next().mid(ModuleRoot.size());
	// QDirIterator promises no order; sorting gives the tests the same sequence on each run.
	files.sort();
	return files;
}

bool TestProbe::resourceExists(const QString &path) const {
	// The leading colon limits this to compiled-in resources, so a file of that name on disk does
	// not count.
	return path.startsWith(':') && QFileInfo(path).isFile();
}

QStringList TestProbe::qmlFilesIn(const QUrl &folder) const {
	return QDir(folder.toLocalFile()).entryList({"*.qml"}, QDir::Files, QDir::Name);
}

namespace {
// Unset means that no selection was made and all scenes show, whereas an empty list would show
// none. It is a global because the runner selects scenes before an engine has made a probe.
std::optional<QStringList> gSelectedScenes;
} // namespace

void TestProbe::selectScenes(const QStringList &names) {
	gSelectedScenes = names;
}

QStringList TestProbe::sceneFilesIn(const QUrl &folder) const {
	QStringList files = qmlFilesIn(folder);
	// The selection holds names without ".qml", so the ending is taken off before comparing.
	if (gSelectedScenes)
		files.removeIf(
		    [](const QString &file) { return !gSelectedScenes->contains(QFileInfo(file).completeBaseName()); });
	return files;
}

// Returns the number of different colours in the item's picture: 0 says that it could not be taken
// or saved, 1 that it is a single flat colour, as when nothing was drawn.
int TestProbe::shoot(QQuickItem *item, const QString &name) const {
	QQuickWindow *window = item ? item->window() : nullptr;
	if (!window) return 0;
	const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
	const qreal ratio = window->effectiveDevicePixelRatio();
	// Scene coordinates are logical while the grabbed picture has physical pixels. At a ratio of 2
	// an item at 10,20 sized 100 by 50 is cut out at 20,40 with 200 by 100; fractional edges are
	// rounded outwards, so no part of the item is lost.
	const QImage shot = window->grabWindow().copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
	if (shot.isNull()) return 0;
	const QString dir = qEnvironmentVariable("ORVELLE_SHOT_DIR");
	// Without the folder variable the picture is counted but not written; with it, a failed save
	// gives 0 so that the test notices.
	if (!dir.isEmpty() && !(QDir().mkpath(dir) && shot.save(QDir(dir).filePath(name + ".png")))) return 0;
	QSet<QRgb> colours;
	// This format has 32 bits per pixel, which the cast to QRgb below relies on, and a fixed
	// alpha, so transparency cannot make one colour count twice.
	const QImage pixels = shot.convertToFormat(QImage::Format_RGB32);
	for (int y = 0; y < pixels.height(); ++y) {
		const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
		for (int x = 0; x < pixels.width(); ++x)
			colours.insert(line[x]);
	}
	return colours.size();
}

void TestProbe::useFilledVideoRenderers(const QColor &colour) {
	if (!colour.isValid()) {
		// An invalid colour takes the factory away again.
		kestrova::sim::setVideoRendererFactory(nullptr);
		return;
	}
	kestrova::sim::setVideoRendererFactory([colour] {
		// Converted to the base class before void: whoever receives the pointer can only cast it
		// back to Renderer correctly if it was stored as one. Each call makes a new renderer,
		// which passes to the caller.
		return static_cast<void *>(static_cast<QQuickFramebufferObject::Renderer *>(new FilledRenderer(colour)));
	});
}

void TestProbe::setDefaultLocale(const QString &name) {
	QLocale::setDefault(QLocale(name));
}

QObject *TestProbe::supervisorMessages() {
	// A new list per call, owned by the probe, so it remains until the probe goes with its engine.
	return new OrvelleSupervisorMessages(this);
}

void TestProbe::replaceSupervisorMessages(QObject *list, const QVariantList &rows) {
	auto *messages = qobject_cast<OrvelleSupervisorMessages *>(list);
	if (!messages) {
		qWarning() << "replaceSupervisorMessages: not an Assistant message list";
		return;
	}
	// Nested lists and maps arrive from QML as QJSValue wrappers: plain variants, as the service has.
	QVariantList plain;
	for (const QVariant &row : rows)
		plain.append(row.canConvert<QJSValue>() ? row.value<QJSValue>().toVariant() : row);
	messages->replace(plain);
}
