/*
 * Reads the screen-reader property over D-Bus and passes its value to the told callback. The
 * Listener subscribes to changes and then asks for the current value; both reach it later through
 * the event loop, not inside the constructor. Without a session bus, told is never called.
 */
#include "ScreenReader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QVariantMap>

namespace {

const QString BusService = QStringLiteral("org.a11y.Bus");
const QString BusPath = QStringLiteral("/org/a11y/bus");
const QString StatusInterface = QStringLiteral("org.a11y.Status");
const QString ScreenReaderProperty = QStringLiteral("ScreenReaderEnabled");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

}

// Screen readers such as Orca say they run through a property of the
// accessibility bus's launcher on the session bus.
class ScreenReaderWatch::Listener : public QObject {
    Q_OBJECT

public:
    explicit Listener(std::function<void(bool)> told) : told(std::move(told))
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        // Subscribing before asking means a change between the two steps is not missed.
        bus.connect(BusService, BusPath, PropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                    SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
        QDBusMessage ask = QDBusMessage::createMethodCall(BusService, BusPath, PropertiesInterface, QStringLiteral("Get"));
        ask << StatusInterface << ScreenReaderProperty;
        // A desktop without the accessibility bus gets none started by asking.
        ask.setAutoStartService(false);
        bus.callWithCallback(ask, this, SLOT(Answered(QDBusMessage)));
    }

private slots:
    // Both slots are found at run time by the text in SLOT(), so a new name or parameter list must
    // be repeated there.
    void Answered(const QDBusMessage &reply)
    {
        // An error reply leaves told uncalled. Get wraps the value in a D-Bus variant, which is
        // unpacked before the bool is read.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            told(reply.arguments().constFirst().value<QDBusVariant>().variant().toBool());
    }

    void PropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        // The signal can concern another interface or other properties of the same object, so both
        // are checked.
        if (interface == StatusInterface && changed.contains(ScreenReaderProperty))
            told(changed.value(ScreenReaderProperty).toBool());
    }

private:
    std::function<void(bool)> told;
};

ScreenReaderWatch::ScreenReaderWatch(std::function<void(bool)> told) :
    listener(std::make_unique<Listener>(std::move(told)))
{
}

// Defined here because unique_ptr needs the complete Listener to delete it.
ScreenReaderWatch::~ScreenReaderWatch() = default;

#include "ScreenReaderPosix.moc"
