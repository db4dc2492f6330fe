// Converts a picture into the pixels that the program draws as they are: a
// header of width and height (two 32-bit words), then 32-bit RGB pixels in
// the machine's byte order (QImage::Format_RGB32), or with --alpha
// premultiplied ARGB ones (QImage::Format_ARGB32_Premultiplied). The build
// runs it, so that the main window's pictures need no decoding when the
// program starts.
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>

int main(int argc, char **argv)
{
    const bool alpha = argc == 4 && QByteArray(argv[1]) == "--alpha";
    if (argc != 3 && !alpha) {
        std::fprintf(stderr, "usage: zefirante-rawimage [--alpha] PICTURE OUTPUT\n");
        return 2;
    }
    if (alpha) {
        ++argv;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "zefirante-rawimage: cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    const std::uint32_t size[2] = {std::uint32_t(image.width()), std::uint32_t(image.height())};
    out.write(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
