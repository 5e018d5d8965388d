#include "CoreModel.h"

#include "model/auth/OIDCModel.h"
#include "model/call/DeferredCallQueue.h"
#include "model/cli/DriverCliAccess.h"
#include "model/core/CoreSecrets.h"
#include "model/core/ProvisioningKeyTable.h"
#include "model/logger/LoggerModel.h"
#include "model/search/MagicSearchModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Constants.h"
#include "tool/Paths.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <kestrova/config.h>
#include <kestrova/factory.h>
#include <kestrova/friend.h>
#include <kestrova/magic_search.h>

DEFINE_ABSTRACT_OBJECT(CoreModel)

std::mutex CoreModel::gCoreModelMutex;
std::shared_ptr<CoreModel> CoreModel::gCoreModel;

namespace {
// The version of the configuration file this program writes.
constexpr int RcVersion = Constants::RcVersionCurrent;

void logFactoryPath(const QString &name, const QString &path) {
	qInfo().noquote() << QStringLiteral("[CoreModel] Set `%1` factory path: `%2`").arg(name, path);
}
} // namespace

CoreModel::CoreModel(const QString &configPath, QThread *coreThread)
    : ::Listener<kestrova::Core, kestrova::CoreListener>(nullptr) {
	// Emitted in the core thread itself, right before it ends.
	connect(coreThread, &QThread::finished, this, [this] {
		if (mCore && mCore->getGlobalState() == kestrova::GlobalState::On) mCore->stop();
		// The core holds the listener, which shares ownership of this object: without letting go
		// of it the instance could never be released.
		setSelf(nullptr);
		std::lock_guard<std::mutex> guard(gCoreModelMutex);
		gCoreModel.reset();
	});
	mConfigPath = configPath;
	// A Qt child so that it moves to the core thread along (see the destructor for its end).
	mLogger = std::shared_ptr<LoggerModel>(new LoggerModel(this), &ThreadHandoff::deleteLater);
	// The files the core is about to read say whether the start's first lines are collected.
	const auto [configFile, factoryFile] = configFiles();
	mLogger->init(kestrova::Config::newWithFactory(configFile, factoryFile));
	mDeferredCalls = new DeferredCallQueue(this);
	mSecrets = new CoreSecrets(this);
	connect(mSecrets, &CoreSecrets::failed, this, &CoreModel::keychainFailed);
	moveToThread(coreThread);
}

CoreModel::~CoreModel() {
	// An entry whose model already went (a finished sign-in deletes itself) holds null.
	for (const QPointer<OIDCModel> &model : std::as_const(mOpenIdConnections))
		if (model) model->deleteLater();
	mOpenIdConnections.clear();
	if (mMagicSearch) mMagicSearch->onRemoveListener();
	mMagicSearch.reset();
	// The logger is also a Qt child: it goes with this object unless someone else still holds
	// it, in which case the shared pointer alone owns it from now on.
	if (mLogger && mLogger.use_count() > 1) mLogger->setParent(nullptr);
	mLogger.reset();
	mCore.reset();
}

std::shared_ptr<CoreModel> CoreModel::create(const QString &configPath, QThread *coreThread) {
	std::lock_guard<std::mutex> guard(gCoreModelMutex);
	if (gCoreModel) return gCoreModel;
	auto model = std::shared_ptr<CoreModel>(new CoreModel(configPath, coreThread), &ThreadHandoff::deleteLater);
	// The listener half shares ownership with the driver; it is registered once a core exists.
	model->setSelf(std::shared_ptr<kestrova::CoreListener>(model, model.get()));
	gCoreModel = model;
	return model;
}

std::shared_ptr<CoreModel> CoreModel::getInstance() {
	std::lock_guard<std::mutex> guard(gCoreModelMutex);
	return gCoreModel;
}

std::shared_ptr<kestrova::Core> CoreModel::currentCore() {
	const auto driver = getInstance();
	return driver ? driver->getCore() : nullptr;
}

void CoreModel::postModelSync(const std::function<void()> &fn) {
	const auto model = getInstance();
	if (!model) return;
	if (QThread::currentThread() == model->thread()) {
		fn();
		return;
	}
	// A loop of its own keeps this thread's events flowing without spinning.
	QEventLoop loop;
	const bool posted = ThreadHandoff::post(
	    model.get(),
	    [fn, &loop] {
		    fn();
		    ThreadHandoff::post(
		        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
	    },
	    Qt::QueuedConnection);
	if (posted) loop.exec();
}

std::shared_ptr<kestrova::Core> CoreModel::getCore() {
	Thread::mustBeInKestrovaThread(log().arg("std::shared_ptr<kestrova::Core> CoreModel::getCore()"));
	return mCore;
}

std::shared_ptr<LoggerModel> CoreModel::getLogger() {
	Thread::mustBeInKestrovaThread(log().arg("std::shared_ptr<LoggerModel> CoreModel::getLogger()"));
	return mLogger;
}

bool CoreModel::isInitialized() const {
	return mStarted;
}

kestrova::ConfiguringState CoreModel::getLastConfiguringStatus() const {
	return mConfigStatus;
}

QString CoreModel::getLastConfiguringMessage() const {
	return mConfigMessage;
}

DeferredCallQueue *CoreModel::getDeferredCalls() const {
	return mDeferredCalls;
}

std::shared_ptr<kestrova::ChatRoom> CoreModel::getLastCreatedChatRoom() const {
	return mLastCreatedChatRoom;
}

void CoreModel::setLastCreatedChatRoom(const std::shared_ptr<kestrova::ChatRoom> &chatRoom) {
	mLastCreatedChatRoom = chatRoom;
}

void CoreModel::start() {
	setPathBeforeCreation();
	const auto [configPath, factoryPath] = configFiles();
	mCore = kestrova::Factory::get()->createCore(configPath, factoryPath, nullptr);
	// The secrets the start needs, in memory (the first start waits for the keychain).
	mSecrets->beforeStart(mCore);
	// What a provisioning document applied by start() may set.
	mCore->setProvisioningRules(&ProvisioningKeyTable::ruleOf);
	setMonitor(mCore);
	mCore->usePreviewWindow(true);
	mCore->enableVideoPreview(false);
	mCore->setUserAgent(UtilsBase::appStringToCoreString(ToolModel::computeUserAgent(mCore->getConfig())), "1.0.0");
	mCore->setLogCollectionUploadServerUrl("");
	mCore->start();
	mSecrets->afterStart(mCore);
	migrate();
	setPathAfterStart();
	if (SettingsModel::clearLocalLdapFriendsUponStartup(mCore->getConfig())) {
		if (auto ldapFriends = mCore->getFriendListByName(ToolModel::LdapFriendList))
			mCore->removeFriendList(ldapFriends);
	}
	mCore->enableFriendListSubscription(true);

	if (!mIterateTimer) {
		mIterateTimer = new QTimer(this);
		mIterateTimer->setInterval(Constants::CbsCallInterval);
		connect(
		    mIterateTimer, &QTimer::timeout, mIterateTimer,
		    [this] {
			    if (mCore) mCore->iterate();
		    },
		    Qt::DirectConnection);
	}
	mIterateTimer->start();

	auto search = mCore->createMagicSearch();
	search->setLimitedSearch(true);
	// The previous search object's listener shares ownership with its model.
	if (mMagicSearch) mMagicSearch->onRemoveListener();
	mMagicSearch = MagicSearchModel::create(search);
	connect(mMagicSearch.get(), &MagicSearchModel::searchResultsReceived, this,
	        [this, model = mMagicSearch.get()] { emit magicSearchResultReceived(model->getLastSearchText()); });
	DriverCliAccess::install(this);
	mStarted = true;
}

std::pair<std::string, std::string> CoreModel::configFiles() const {
	return {UtilsBase::appStringToCoreString(Paths::getConfigFilePath(mConfigPath, true)),
	        UtilsBase::appStringToCoreString(Paths::getFactoryConfigFilePath())};
}

void CoreModel::setPathBeforeCreation() {
	const auto factory = kestrova::Factory::get();
	const struct {
		const char *name;
		QString path;
		void (kestrova::Factory::*set)(const std::string &);
	} rows[] = {
	    {"Fwplugins", Paths::getPackageFwPluginsDirPath(), &kestrova::Factory::setFwpluginsDir},
	    {"TopResources", Paths::getPackageTopDirPath(), &kestrova::Factory::setTopResourcesDir},
	    {"Data", Paths::getAppLocalDirPath(), &kestrova::Factory::setDataDir},
	    {"Download", Paths::getDownloadDirPath(), &kestrova::Factory::setDownloadDir},
	    {"Config", Paths::getConfigDirPath(true), &kestrova::Factory::setConfigDir},
	};
	for (const auto &row : rows) {
		logFactoryPath(row.name, row.path);
		((*factory).*(row.set))(UtilsBase::appStringToCoreString(row.path));
	}
}

void CoreModel::migrate() {
	const auto config = mCore->getConfig();
	const int version = config->getInt("ui", Constants::RcVersionName, 0);
	if (version == RcVersion) return;
	if (version > RcVersion) {
		qWarning().noquote() << log()
		                            .arg("RC file version (%1) is more recent than app rc file version (%2)!!!")
		                            .arg(version)
		                            .arg(RcVersion);
		return;
	}
	qInfo().noquote() << log().arg("Migrate from old rc file (%1 to %2).").arg(version).arg(RcVersion);
	// Video policy: entries already in the file keep their values.
	if (!config->hasEntry("video", "automatically_accept")) config->setInt("video", "automatically_accept", 1);
	if (!config->hasEntry("video", "automatically_initiate")) config->setInt("video", "automatically_initiate", 0);
	config->setInt("video", "automatically_accept_direction", 2);
	qInfo().noquote() << log().arg("Migrating) Video Policy for version 7.");
	config->setInt("ui", Constants::RcVersionName, RcVersion);
}

void CoreModel::setPathAfterStart() {
	const auto usable = [](const std::string &path) {
		const QString text = UtilsBase::coreStringToAppString(path);
		return !text.isEmpty() && Paths::filePathExists(text, true);
	};
	if (!usable(mCore->getZrtpSecretsFile()))
		mCore->setZrtpSecretsFile(UtilsBase::appStringToCoreString(Paths::getZrtpSecretsFilePath()));
	qInfo().noquote() << "[CoreModel] Using ZrtpSecrets path : " +
	                         UtilsBase::coreStringToAppString(mCore->getZrtpSecretsFile());

	if (!usable(mCore->getUserCertificatesPath()))
		mCore->setUserCertificatesPath(UtilsBase::appStringToCoreString(Paths::getUserCertificatesDirPath()));
	qInfo().noquote() << "[CoreModel] Using UserCertificate path : " +
	                         UtilsBase::coreStringToAppString(mCore->getUserCertificatesPath());

	const QString rootCa = UtilsBase::coreStringToAppString(mCore->getRootCa());
	const QString appRootCa = Paths::getAppRootCaFilePath();
	qDebug().noquote() << "[CoreModel] Getting rootCa paths: " + rootCa + " VS " + appRootCa;
	if (!Paths::filePathExists(rootCa, false) || Paths::isSameRelativeFile(rootCa, appRootCa)) {
		qInfo().noquote() << "[CoreModel] Reset rootCa path to: " + appRootCa;
		mCore->setRootCa(UtilsBase::appStringToCoreString(appRootCa));
	}
	qInfo().noquote() << "[CoreModel] Using RootCa path : " + UtilsBase::coreStringToAppString(mCore->getRootCa());
}

void CoreModel::setPathsAfterCreation() {
	// Runs before the settings model exists: the folder is read from the core's configuration.
	QString folder = SettingsModel::getDownloadFolder(mCore ? mCore->getConfig() : nullptr);
	if (folder.isEmpty()) folder = Paths::getDownloadDirPath();
	if (!folder.endsWith('/')) folder += '/';
	logFactoryPath("Download", folder);
	kestrova::Factory::get()->setDownloadDir(UtilsBase::appStringToCoreString(folder));
}

void CoreModel::setConfigPath(const QString &path) {
	if (path == mConfigPath) return;
	mConfigPath = path;
	if (mCore) qWarning().noquote() << log().arg("Setting config path after core creation is not yet supported");
}

void CoreModel::searchInMagicSearch(const QString &filter, int sourceFlags,
                                    KestrovaEnums::MagicSearchAggregation aggregation, int maxResults) {
	if (mMagicSearch) mMagicSearch->search(filter, sourceFlags, aggregation, maxResults);
}
