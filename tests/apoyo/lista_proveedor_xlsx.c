/* Arma tests/apoyo/lista_proveedor.xlsx con libxlsxwriter (Debian: libxlsxwriter-dev):
 *   cc lista_proveedor_xlsx.c -lxlsxwriter -o armar && ./armar lista_proveedor.xlsx
 * Una lista como la guarda la planilla de un proveedor: membrete con la fecha, títulos en la
 * tercera fila, un código numérico, precios como números (uno con más de dos decimales). */
#include <xlsxwriter.h>

int main(int argc, char **argv)
{
    lxw_workbook *libro = workbook_new(argc > 1 ? argv[1] : "lista_proveedor.xlsx");
    lxw_worksheet *hoja = workbook_add_worksheet(libro, "Lista");
    worksheet_write_string(hoja, 0, 0, "Corralón Sur — precios al 01/12/2026", NULL);
    worksheet_write_string(hoja, 2, 0, "Artículo", NULL);
    worksheet_write_string(hoja, 2, 1, "Descripción", NULL);
    worksheet_write_string(hoja, 2, 2, "Medida", NULL);
    worksheet_write_string(hoja, 2, 3, "Precio s/IVA", NULL);
    worksheet_write_number(hoja, 3, 0, 4410, NULL);
    worksheet_write_string(hoja, 3, 1, "Placa estándar", NULL);
    worksheet_write_string(hoja, 3, 2, "12,5 mm", NULL);
    worksheet_write_number(hoja, 3, 3, 12345.67, NULL);
    worksheet_write_number(hoja, 4, 0, 4411, NULL);
    worksheet_write_string(hoja, 4, 1, "Masilla", NULL);
    worksheet_write_string(hoja, 4, 2, "bolsa x 100", NULL);
    worksheet_write_number(hoja, 4, 3, 45000, NULL);
    worksheet_write_number(hoja, 5, 0, 4412, NULL);
    worksheet_write_string(hoja, 5, 1, "Cinta", NULL);
    worksheet_write_number(hoja, 5, 3, 1.005, NULL);
    return workbook_close(libro) == LXW_NO_ERROR ? 0 : 1;
}
