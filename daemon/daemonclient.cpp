/*
 * Talks to the daemon over TCP to light its lights for a test, and works out the address to reach
 * it at. DaemonReplies turns raw bytes into lines and checks them step by step: the hello, the
 * number of lights, then each light. DaemonClient feeds it from the socket and goes from Idle
 * through Connecting and Greeting to Ready, where show() may set colours, and through Closing back
 * to Idle. Commands gather in m_outgoing until the caller of send() writes them out. Failures end
 * in fail(), which cuts the connection and emits failed().
 */
#include "daemonclient.h"

#include "text.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>

#include <cmath>

namespace Tessaro {

namespace {

// A reply's words: the daemon separates them with blanks and tabs only.
QByteArrayList replyWords(QByteArrayView line)
{
    QByteArrayList words;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // False only when blanks end the line, so no empty word is added: "light  a " gives two
        // words.
        if (i > start)
            words << line.sliced(start, i - start).toByteArray();
    }
    return words;
}

QString shown(QByteArrayView line)
{
    return quoted(line);
}

std::optional<double> fraction(const QByteArray &word)
{
    bool ok = false;
    const double value = word.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// A colour part as the protocol takes it: a fraction with a period.
QByteArray part(float value)
{
    return QByteArray::number(double(value), 'g', 6);
}

} // namespace

// Takes bytes in whatever pieces the socket delivers and returns a message when the session is
// broken, nothing when all is well. "hel" followed by "lo\nlig" handles the line "hello" and keeps
// "lig" for the next call. After a failure this object refuses everything; a new session needs a
// new one.
std::optional<QString> DaemonReplies::feed(QByteArrayView bytes)
{
    if (m_step == Step::Failed)
        return QCoreApplication::translate("Tessaro::DaemonClient", "the session has ended");
    // Counts the whole session, not just what is pending, and is tested before the bytes are
    // stored.
    m_bytes += bytes.size();
    if (m_bytes > MaxBytes) {
        m_step = Step::Failed;
        return QCoreApplication::translate("Tessaro::DaemonClient", "the daemon sent more than 48 MiB");
    }
    m_pending.append(bytes);
    qsizetype start = 0;
    for (qsizetype end; (end = m_pending.indexOf('\n', start)) >= 0; start = end + 1) {
        // A view into m_pending, which must therefore stay untouched until the loop is over.
        QByteArrayView text = QByteArrayView(m_pending).sliced(start, end - start);
        if (text.endsWith('\r'))
            text.chop(1);
        if (text.size() > MaxLine) {
            m_step = Step::Failed;
            return QCoreApplication::translate("Tessaro::DaemonClient", "the daemon sent a line longer than 64 KiB");
        }
        if (auto problem = line(text)) {
            m_step = Step::Failed;
            return problem;
        }
    }
    // Drops the handled lines in one go, leaving the unfinished tail.
    m_pending.remove(0, start);
    // The tail is measured too: a line that never ends would otherwise pile up as far as MaxBytes.
    if (m_pending.size() > MaxLine) {
        m_step = Step::Failed;
        return QCoreApplication::translate("Tessaro::DaemonClient", "the daemon sent a line longer than 64 KiB");
    }
    return std::nullopt;
}

// Checks one line against what the current step expects and moves on when it fits. It only returns
// the problem; feed() sets Step::Failed.
std::optional<QString> DaemonReplies::line(QByteArrayView text)
{
    const QByteArrayList words = replyWords(text);
    switch (m_step) {
    case Step::Hello:
        if (words != QByteArrayList{"hello"})
            return QCoreApplication::translate("Tessaro::DaemonClient", "the daemon answered %1 to hello").arg(shown(text));
        m_step = Step::LightsHeader;
        return std::nullopt;
    case Step::LightsHeader: {
        bool ok = false;
        // A wrong shape gives -1 and leaves ok false; "lights x" has the right shape, but
        // toLongLong() then clears ok. Both are refused below.
        const qlonglong count = words.size() == 2 && words.front() == "lights" ? words.back().toLongLong(&ok) : -1;
        if (!ok || count < 0)
            return QCoreApplication::translate("Tessaro::DaemonClient", "the daemon answered %1 to get lights").arg(shown(text));
        // Tested before the reserve(), so that an absurd count takes no memory.
        if (count > MaxLights)
            return QCoreApplication::translate("Tessaro::DaemonClient", "the daemon runs %1 lights, more than the 100,000 a test takes").arg(count);
        m_expected = qsizetype(count);
        m_lights.reserve(size_t(m_expected));
        // With no lights no further line will come, so waiting in Step::Lights would end in the
        // timeout.
        m_step = m_expected == 0 ? Step::Done : Step::Lights;
        return std::nullopt;
    }
    case Step::Lights: {
        DaemonLight light;
        // Seven words: "light left scan 25 75 0 10" gives the name "left", vscan 25 to 75 and
        // hscan 0 to 10.
        bool good = words.size() == 7 && words.at(0) == "light" && words.at(2) == "scan";
        if (good) {
            light.name = words.at(1);
            // The loop writes straight into the light and stops at the first bad number; a light
            // filled halfway is never added to m_lights.
            double *values[] = {&light.vscan[0], &light.vscan[1], &light.hscan[0], &light.hscan[1]};
            for (int i = 0; i < 4 && good; ++i) {
                const auto value = fraction(words.at(3 + i));
                good = value.has_value();
                *values[i] = value.value_or(0);
            }
        }
        if (!good)
            return QCoreApplication::translate("Tessaro::DaemonClient", "the daemon described a light as %1").arg(shown(text));
        m_lights.push_back(std::move(light));
        if (qsizetype(m_lights.size()) == m_expected)
            m_step = Step::Done;
        return std::nullopt;
    }
    // Once the list is complete, a further line is an error.
    case Step::Done:
    case Step::Failed:
        break;
    }
    return QCoreApplication::translate("Tessaro::DaemonClient", "the daemon said %1 unasked").arg(shown(text));
}

DaemonClient::DaemonClient(QObject *parent) : QObject(parent), m_socket(new QTcpSocket(this))
{
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(AnswerMilliseconds);
    // One timer guards both the opening and the closing. The messages spell out 3 s, so they have
    // to change along with AnswerMilliseconds.
    connect(&m_answerTimer, &QTimer::timeout, this, [this] {
        // A daemon that stops reading never lets the last commands go out: closing ends in time too.
        fail(m_state == State::Closing
                 ? QCoreApplication::translate("Tessaro::DaemonClient", "the daemon took no more commands in 3 s; the connection is cut")
                 : QCoreApplication::translate("Tessaro::DaemonClient", "no answer in 3 s"));
    });
    connect(m_socket, &QTcpSocket::connected, this, &DaemonClient::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &DaemonClient::onReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &DaemonClient::onError);
    // In Closing the end was asked for; in Idle it was already dealt with by fail() or close(). In
    // the other states the daemon hung up.
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        if (m_state == State::Closing) {
            m_answerTimer.stop();
            m_state = State::Idle;
            Q_EMIT closed();
        } else if (m_state != State::Idle) {
            fail(QCoreApplication::translate("Tessaro::DaemonClient", "the daemon closed the connection"));
        }
    });
}

DaemonClient::~DaemonClient()
{
    // Lights left on would stay on: what can still be sent goes out before the socket does.
    if (m_state == State::Ready)
        closeNow();
}

QString defaultDaemonAddress()
{
    return QStringLiteral("%1:%2").arg(QLatin1String(DaemonInterface)).arg(DaemonPort);
}

namespace {

// Turns the address a daemon listens on into one a client can connect to. Wildcards name no
// machine, so they become the loopback or default address. A port that is missing, no number or
// outside 1 to 65535, such as 70000, becomes DaemonPort. IPv6 hosts get brackets to keep their
// colons apart from the port's: "::1" and 7000 give "[::1]:7000".
QString reachedAt(QString host, QStringView port)
{
    if (host.isEmpty() || host == u"0.0.0.0" || host == u"*")
        host = QString::fromLatin1(DaemonInterface);
    else if (host == u"::")
        host = QStringLiteral("::1");
    bool ok = false;
    const uint number = port.toUInt(&ok);
    const quint16 reached = ok && number >= 1 && number <= 65535 ? quint16(number) : DaemonPort;
    return (host.contains(u':') ? u'[' + host + u']' : host) + u':' + QString::number(reached);
}

} // namespace

QString daemonAddressOf(const ConfigFile &file)
{
    return reachedAt(QString::fromUtf8(globalValue(file, "interface")), QString::fromLatin1(globalValue(file, "port")));
}

// A layout of the user's own decides alone; the interface and port fields of the settings are then
// not looked at.
QString daemonAddressOf(const Settings &settings)
{
    if (settings.ownLayout)
        return daemonAddressOf(*settings.ownLayout);
    return reachedAt(settings.daemonInterface.trimmed(), QStringView(settings.daemonPort).trimmed());
}

QString DaemonClient::address() const
{
    return (m_host.contains(u':') ? u'[' + m_host + u']' : m_host) + u':' + QString::number(m_port);
}

// Replies, shown colours and the takeover flag belong to one connection, so all are reset here
// before the new one starts.
void DaemonClient::open(const QString &host, quint16 port)
{
    m_socket->abort();
    m_host = host;
    m_port = port;
    m_replies = DaemonReplies();
    m_shown.clear();
    m_tookOver = false;
    m_state = State::Connecting;
    // Runs until the last light is described and is not restarted by replies in between:
    // connecting, hello and the list share one time limit.
    m_answerTimer.start();
    m_socket->connectToHost(host, port);
}

void DaemonClient::onConnected()
{
    m_state = State::Greeting;
    send("hello");
    // The exchange empties the queue as it is written, so no command goes out twice.
    m_socket->write(std::exchange(m_outgoing, {}));
}

void DaemonClient::onReadyRead()
{
    const QByteArray bytes = m_socket->readAll();
    // Replies are expected in Greeting only. In Ready a stray byte ends the session; in other
    // states, such as Closing, what was read is dropped.
    if (m_state != State::Greeting) {
        if (m_state == State::Ready)
            fail(QCoreApplication::translate("Tessaro::DaemonClient", "the daemon said something unasked"));
        return;
    }
    // Remembered so that "get lights" goes out once, on the read that brings the hello, and not
    // again while the list arrives.
    const bool helloBefore = m_replies.helloReceived();
    if (const auto problem = m_replies.feed(bytes)) {
        fail(*problem);
        return;
    }
    if (!helloBefore && m_replies.helloReceived()) {
        send("get lights");
        m_socket->write(std::exchange(m_outgoing, {}));
    }
    if (m_replies.lightsReceived()) {
        m_answerTimer.stop();
        m_state = State::Ready;
        // Gives m_shown one entry for each light, at the same index as in lights(). Black is only
        // a placeholder until the first show() sets every light.
        m_shown.assign(m_replies.lights().size(), Black);
        Q_EMIT ready();
    }
}

void DaemonClient::onError()
{
    if (m_state == State::Closing || m_state == State::Idle)
        return;
    switch (m_socket->error()) {
    case QAbstractSocket::ConnectionRefusedError:
        fail(QCoreApplication::translate("Tessaro::DaemonClient", "connection refused (is the daemon running, and listening on this address?)"));
        break;
    case QAbstractSocket::HostNotFoundError:
        fail(QCoreApplication::translate("Tessaro::DaemonClient", "name not found"));
        break;
    case QAbstractSocket::RemoteHostClosedError:
        break; // disconnected() says so
    default:
        // Qt says only "Unknown error" where the machine has no network at all (not even IPv6's
        // loopback).
        fail(m_socket->errorString() == QLatin1String("Unknown error")
                 ? QCoreApplication::translate("Tessaro::DaemonClient", "this machine has no network that reaches the address")
                 : m_socket->errorString());
        break;
    }
}

void DaemonClient::fail(const QString &message)
{
    // A daemon that answered hello was reached: what went wrong after is no failure to connect.
    const bool connecting = (m_state == State::Connecting || m_state == State::Greeting) && !m_replies.helloReceived();
    // Worked out, like the flag above, before m_state is overwritten below.
    const bool greeting = m_state == State::Greeting && m_replies.helloReceived();
    m_answerTimer.stop();
    // Idle has to be set before abort(), which can emit disconnected() at once: its handler would
    // otherwise report a second failure.
    m_state = State::Idle;
    m_socket->abort();
    QString text = connecting ? QCoreApplication::translate("Tessaro::DaemonClient", "Could not connect to %1: %2.").arg(address(), message)
                   : greeting ? QCoreApplication::translate("Tessaro::DaemonClient", "The daemon at %1 answered, but %2.").arg(address(), message)
                              : QStringLiteral("%1 (%2).").arg(message, address());
    // The tunnel is suggested only when a daemon on another machine could not be reached at all.
    if (connecting && !isLocalHost(m_host))
        text += u' ' + tunnelAdvice(m_host, m_port);
    // Comes last, when the state is Idle and the socket is cut, so a slot may call open() again.
    Q_EMIT failed(text);
}

// Only queues the line; nothing leaves until the caller writes m_outgoing to the socket.
void DaemonClient::send(const QByteArray &line)
{
    m_outgoing.append(line).append('\n');
}

// Queues a command only for a change, except before the takeover, when m_shown does not yet tell
// what the daemon has. The index must lie within m_shown.
void DaemonClient::setColour(size_t light, LightColour colour)
{
    if (m_tookOver && m_shown[light] == colour)
        return;
    m_shown[light] = colour;
    send("set light " + m_replies.lights()[light].name + " rgb " + part(colour.red) + ' ' + part(colour.green) + ' '
         + part(colour.blue));
}

// The list is the whole picture: a light it leaves out goes black. After light 2 in red, a list
// with only light 5 in red sends two commands, black for 2 and red for 5. Of two entries for a
// light the last one counts, and numbers outside the daemon's list are passed over.
void DaemonClient::show(const std::vector<std::pair<int, LightColour>> &lit)
{
    if (m_state != State::Ready)
        return;
    std::vector<LightColour> wanted(m_shown.size(), Black);
    for (const auto &[light, colour] : lit) {
        if (light >= 0 && size_t(light) < wanted.size())
            wanted[size_t(light)] = colour;
    }
    // The daemon shows black for the lights the active client never set: every light is set
    // once when the test takes over.
    for (size_t i = 0; i < wanted.size(); ++i)
        setColour(i, wanted[i]);
    // Follows the loop because setColour() skips unchanged lights once m_tookOver is set, and
    // black ones would never be sent. The priority is queued behind the colours, so the daemon has
    // them all by the time it reads it.
    if (!m_tookOver) {
        m_tookOver = true;
        send("set priority " + QByteArray::number(TestPriority));
    }
    m_socket->write(std::exchange(m_outgoing, {}));
}

void DaemonClient::close()
{
    m_answerTimer.stop();
    if (m_state != State::Ready) {
        // Nothing was lit yet: the connection, if any, just ends.
        m_state = State::Idle;
        m_socket->abort();
        // Queued, so that closed() arrives after close() has returned.
        QMetaObject::invokeMethod(this, &DaemonClient::closed, Qt::QueuedConnection);
        return;
    }
    // Without a takeover no colour or priority was ever sent, so there is nothing to undo.
    if (m_tookOver) {
        for (const DaemonLight &light : m_replies.lights())
            send("set light " + light.name + " rgb 0 0 0");
        send("set priority 255");
    }
    m_socket->write(std::exchange(m_outgoing, {}));
    // Set before the disconnect, so that the disconnected() handler emits closed() instead of
    // reporting a failure.
    m_state = State::Closing;
    m_answerTimer.start();
    // Lets the queued bytes go out first, unlike abort(). The timer just started limits how long
    // that may take.
    m_socket->disconnectFromHost();
}

// For callers that cannot wait for the event loop, such as the destructor: it blocks for up to a
// second while the last commands are written.
void DaemonClient::closeNow()
{
    close();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->waitForBytesWritten(1000);
}

// Takes "[v6]:port", "name:port" and a bare host. The number of colons decides: "left:7000" has
// one and is split, while "::1" has two and is taken whole as a host. Nothing is returned for text
// that fits none of these.
std::optional<DaemonAddress> parseDaemonAddress(const QString &text)
{
    const QString address = text.trimmed();
    DaemonAddress parsed;
    QString port;
    if (address.startsWith(u'[')) {
        const qsizetype close = address.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        // In "[::1]" the bracket closes at index 4, so the 3 characters from index 1 on are the
        // host.
        parsed.host = address.mid(1, close - 1);
        const QString rest = address.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return std::nullopt;
            port = rest.mid(1);
        }
    } else if (address.count(u':') == 1) {
        parsed.host = address.section(u':', 0, 0);
        port = address.section(u':', 1);
    } else {
        parsed.host = address; // a name, a v4 address, or a v6 address without a port
    }
    if (parsed.host.isEmpty() || parsed.host.contains(u' '))
        return std::nullopt;
    // A null port means none was found in the text, and parsed.port keeps its default.
    if (!port.isNull()) {
        bool ok = false;
        const uint number = port.toUInt(&ok);
        if (!ok || number < 1 || number > 65535)
            return std::nullopt;
        parsed.port = quint16(number);
    }
    return parsed;
}

bool isLocalHost(const QString &host)
{
    // No name is looked up: text that is no address gives a null QHostAddress, which is not
    // loopback. Any name but "localhost" thus counts as another machine.
    return host == QStringLiteral("localhost") || QHostAddress(host).isLoopback();
}

// The tunnel uses the same port number at both ends, so the user only has to change the host to
// test through it.
QString tunnelAdvice(const QString &host, quint16 port)
{
    return QCoreApplication::translate("Tessaro::DaemonClient", "The daemon listens on its own machine only, as its protocol has no password: run "
                          "\"ssh -N -L %2:127.0.0.1:%2 user@%1\" and test 127.0.0.1:%2.")
        .arg(host)
        .arg(port);
}

} // namespace Tessaro
