// Reads the picture on the X screen, as the player sees it, for the pointer
// checks: counts the pixels of one colour inside a rectangle and prints that
// count and their centre, "COUNT X Y" (X and Y are -1 when there is none).
//
//   screencolour LEFT TOP WIDTH HEIGHT RRGGBB TOLERANCE
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 7) {
        err << "usage: screencolour LEFT TOP WIDTH HEIGHT RRGGBB TOLERANCE\n";
        return 2;
    }
    const int left = args.at(1).toInt();
    const int top = args.at(2).toInt();
    const int width = args.at(3).toInt();
    const int height = args.at(4).toInt();
    const QColor wanted(QLatin1Char('#') + args.at(5));
    const int tolerance = args.at(6).toInt();
    if (!wanted.isValid() || width <= 0 || height <= 0) {
        err << "screencolour: bad rectangle or colour\n";
        return 2;
    }

    const QImage shot = app.primaryScreen()->grabWindow(0, left, top, width, height).toImage();
    if (shot.isNull()) {
        err << "screencolour: could not read the screen\n";
        return 1;
    }
    long count = 0;
    double sumX = 0;
    double sumY = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (std::abs(qRed(p) - wanted.red()) <= tolerance && std::abs(qGreen(p) - wanted.green()) <= tolerance
                && std::abs(qBlue(p) - wanted.blue()) <= tolerance) {
                ++count;
                sumX += left + x;
                sumY += top + y;
            }
        }
    }
    if (count == 0)
        out << "0 -1 -1\n";
    else
        out << count << ' ' << qRound(sumX / count) << ' ' << qRound(sumY / count) << '\n';
    return 0;
}
