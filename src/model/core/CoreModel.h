// The driver of the telephony core: creates the core from the configuration file and the
// factory file, brings old files up to date, starts it, pumps it every 20 ms in the core thread
// and re-emits its callbacks as signals. One per process; everything but create() and
// getInstance() runs in the core thread.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/Listener.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <kestrova/call.h>
#include <kestrova/core.h>
#include <memory>
#include <mutex>

class LoggerModel;
class MagicSearchModel;
class OIDCModel;
class QThread;
class QTimer;

namespace kestrova {
class Account;
class AudioDevice;
} // namespace kestrova

class CoreModel : public ::Listener<kestrova::Core, kestrova::CoreListener>,
                  public kestrova::CoreListener,
                  public AbstractObject {
	Q_OBJECT
public:
	// The existing instance (configPath is then ignored), or a new one made in the calling thread
	// and moved to coreThread. The instance is released when coreThread finishes.
	static std::shared_ptr<CoreModel> create(const QString &configPath, QThread *coreThread);
	// Null before create() and once the core thread has finished. Any thread.
	static std::shared_ptr<CoreModel> getInstance();

	~CoreModel() override;

	std::shared_ptr<kestrova::Core> getCore();
	std::shared_ptr<LoggerModel> getLogger();
	bool isInitialized() const;

	// Creates, configures and starts a new core (replacing any previous one) and pumps it.
	void start();
	// Points the factory's download folder at the user's folder for received files.
	void setPathsAfterCreation();
	// Takes effect at the next start().
	void setConfigPath(const QString &path);

	void searchInMagicSearch(const QString &filter, int sourceFlags, KestrovaEnums::MagicSearchAggregation aggregation,
	                         int maxResults);

	// The last remote-provisioning outcome the core reported (Skipped before any report).
	kestrova::ConfiguringState getLastConfiguringStatus() const;
	QString getLastConfiguringMessage() const;

	// Listener of the core; each relays as the signal of the same name without "on".
	void onConfiguringStatus(const std::shared_ptr<kestrova::Core> &core, kestrova::ConfiguringState status,
	                         const std::string &message) override;
	void onDefaultAccountChanged(const std::shared_ptr<kestrova::Core> &core,
	                             const std::shared_ptr<kestrova::Account> &account) override;
	void onEcCalibrationResult(const std::shared_ptr<kestrova::Core> &core, kestrova::EcCalibratorStatus status,
	                           int delayMs) override;
	void onGlobalStateChanged(const std::shared_ptr<kestrova::Core> &core, kestrova::GlobalState state,
	                          const std::string &message) override;
	void onLogCollectionUploadStateChanged(const std::shared_ptr<kestrova::Core> &core,
	                                       kestrova::Core::LogCollectionUploadState state,
	                                       const std::string &info) override;
	void onLogCollectionUploadProgressIndication(const std::shared_ptr<kestrova::Core> &core, size_t offset,
	                                             size_t total) override;
	void onAudioDevicesListUpdated(const std::shared_ptr<kestrova::Core> &core) override;
	void onAudioDeviceChanged(const std::shared_ptr<kestrova::Core> &core,
	                          const std::shared_ptr<kestrova::AudioDevice> &device) override;

signals:
	void magicSearchResultReceived(QString filter);
	void configuringStatus(const std::shared_ptr<kestrova::Core> &core, kestrova::ConfiguringState status,
	                       const std::string &message);
	void defaultAccountChanged(const std::shared_ptr<kestrova::Core> &core,
	                           const std::shared_ptr<kestrova::Account> &account);
	void ecCalibrationResult(const std::shared_ptr<kestrova::Core> &core, kestrova::EcCalibratorStatus status,
	                         int delayMs);
	void globalStateChanged(const std::shared_ptr<kestrova::Core> &core, kestrova::GlobalState gstate,
	                        const std::string &message);
	void logCollectionUploadStateChanged(const std::shared_ptr<kestrova::Core> &core,
	                                     kestrova::Core::LogCollectionUploadState state, const std::string &info);
	void logCollectionUploadProgressIndication(const std::shared_ptr<kestrova::Core> &core, size_t offset,
	                                           size_t total);
	// Calls: the settings follow them (microphone test, gains).
	void callStateChanged(const std::shared_ptr<kestrova::Core> &core, const std::shared_ptr<kestrova::Call> &call,
	                      kestrova::Call::State state, const std::string &message);
	void firstCallStarted();
	void lastCallEnded();
	void audioDevicesListUpdated(const std::shared_ptr<kestrova::Core> &core);
	void audioDeviceChanged(const std::shared_ptr<kestrova::Core> &core,
	                        const std::shared_ptr<kestrova::AudioDevice> &device);

private:
	CoreModel(const QString &configPath, QThread *coreThread);

	void setPathBeforeCreation();
	void migrate();
	void setPathAfterStart();

	std::shared_ptr<kestrova::Core> mCore;
	std::shared_ptr<LoggerModel> mLogger;
	QString mConfigPath;
	QTimer *mIterateTimer = nullptr;
	std::shared_ptr<MagicSearchModel> mMagicSearch;
	QMap<QString, OIDCModel *> mOpenIdConnections;
	kestrova::ConfiguringState mConfigStatus = kestrova::ConfiguringState::Skipped;
	QString mConfigMessage;
	bool mStarted = false;

	static std::mutex gCoreModelMutex;
	static std::shared_ptr<CoreModel> gCoreModel;
	DECLARE_ABSTRACT_OBJECT
};
